/*
 * Fills the small pieces of the wheel war's windows: the slots of the chosen pool, the day's star
 * rewards and the blocks that list the place rewards of each tier. The two free functions at the
 * end are the entry points for the lists: they create instances under the caller's widget and hand
 * each its table row or tier. A pool slot instead keeps its own state and reports a removal
 * through removeAction. Rows come from the tables, while reward grids and hero cards are made by
 * the player's reward and hero logics.
 */
#include "modes/wheel_war/ui/MainWidgets.h"

#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/ISimpleHeroHeadCard.h"
#include "modes/wheel_war/Plugins.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "records/reward/RewardSet.h"
#include "shell/helpers/ranking/PlaceBands.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "ui/pictures/IconPath.h"

namespace game::wheel_war {
namespace {

constexpr int PlacesTitle = 200329;
constexpr int FirstTierTime = 200326;
constexpr int SecondTierTime = 200328;
constexpr int FirstTierTitle = 200325;
constexpr int SecondTierTitle = 200327;
constexpr int FirstTier = 1;
constexpr int SecondTier = 2;
constexpr const char* TodayRewardItem = "UI/WheelWar/WheelWarTodayRewardItem";
constexpr const char* RegularChildRoot = "UI/WheelWar/WheelWarRegularChildRootUI";
constexpr const char* RegularRewardItem = "UI/WheelWar/WheelWarRegularRewardItemUI";

bool IsSpecial(int heroId) {
    const Ref<WheelWarPublicClientPlugin> plugin = WheelWarPublicClientPlugin::singleton();
    return plugin && plugin->heroSpList.Contains(heroId);
}

// Takes the widget that the instance already carries, or adds one, so the result is null only if
// the node is null or the widget cannot be added.
template <class T>
Ref<T> WidgetOn(const Ref<Node>& made) {
    if (!made)
        return nullptr;
    Ref<T> widget = made->Get<T>();
    return widget ? widget : made->Add<T>();
}

} // namespace

void WheelWarSelectHeroHeadItem::Describe(Class<WheelWarSelectHeroHeadItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WheelWarSelectHeroHeadItem::bg>();
    c.Field<&WheelWarSelectHeroHeadItem::heroRoot>();
    c.Field<&WheelWarSelectHeroHeadItem::removeBtn>();
    c.Method<&WheelWarSelectHeroHeadItem::RemoveHero>();
}

void WheelWarSelectHeroHeadItem::OnCreate() {
    UIItemWidget::OnCreate();
    SetActive(heroRoot, false);
    SetActive(removeBtn, false);
}

// Switches the slot from its empty look to the occupied one and puts a head card under heroRoot.
// It does not clear heroRoot itself; RemoveHero does that, so a slot should be emptied before it
// takes another hero.
void WheelWarSelectHeroHeadItem::InsertHero(const Ref<hero::IHero>& hero) {
    this->hero = hero;
    hasHero = true;
    SetActive(bg, false);
    SetActive(heroRoot, true);
    SetActive(removeBtn, true);
    if (!heroRoot || !hero)
        return;
    if (const Ref<hero_widgets::ISimpleHeroHeadCard> card =
            GetPlayerLogic<hero::IHeroLogic>()->CreateSimpleHeroHeadCard(hero, heroRoot, resources())) {
        // The special mark is read once, when the card is made; a later change of the special
        // heroes does not reach a card already shown.
        card->ShowSpIcon(IsSpecial(hero->resID()));
        card->ShowCloseIcon(true);
    }
}

void WheelWarSelectHeroHeadItem::RemoveHero() {
    hasHero = false;
    SetActive(bg, true);
    SetActive(heroRoot, false);
    SetActive(removeBtn, false);
    ClearChildren(heroRoot);
    // The member is emptied before the callback runs, so a callback that looks at this slot, or
    // fills it again, finds it vacant. A second call has no hero left to report and does not fire
    // removeAction.
    const Ref<hero::IHero> removed = std::exchange(hero, nullptr);
    if (removeAction && removed)
        removeAction(removed);
}

void WheelWarTodayRewardItem::Describe(Class<WheelWarTodayRewardItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WheelWarTodayRewardItem::rewardRoot>();
    c.Field<&WheelWarTodayRewardItem::fetchSign>();
    c.Field<&WheelWarTodayRewardItem::starCountTxt>();
}

// Shows one of two exclusive looks: the reward's grids while it is unfetched, or the row's own
// picture once fetched. The star count appears in both. A null row leaves the widget untouched.
void WheelWarTodayRewardItem::SetData(const Ref<clrankStarRewardItem>& rewardItem, bool fetched) {
    if (!rewardItem)
        return;
    SetActive(rewardRoot, !fetched);
    if (!fetched && rewardRoot)
        for (const Ref<ICountableGrid>& grid :
             GetPlayerLogic<reward::IRewardLogic>()->CreateRootRewardGrid(rewardItem->reward, rewardRoot))
            if (grid)
                grid->OnlyShowIcon();
    SetActive(fetchSign, fetched);
    if (fetched && fetchSign)
        LoadImage(fetchSign, "UI/Dynamic/" + rewardItem->iconset + "/" + rewardItem->iconimg);
    SetText(starCountTxt, rewardItem->starCount);
}

void WheelWarRegularChildRootUI::Describe(Class<WheelWarRegularChildRootUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WheelWarRegularChildRootUI::title>();
    c.Field<&WheelWarRegularChildRootUI::timeRegular>();
    c.Field<&WheelWarRegularChildRootUI::rewardItemRoot>();
    c.Field<&WheelWarRegularChildRootUI::rankingTitle>();
}

// The texts are set before the table is read, so a tier without rows still shows its headings. Any
// tier other than the first takes the second tier's time text.
void WheelWarRegularChildRootUI::Init(int rankId, const std::string& titlestr, const std::string& intro) {
    SetText(title, titlestr);
    SetText(rankingTitle, ClientText(PlacesTitle));
    SetText(timeRegular, ClientText(rankId == FirstTier ? FirstTierTime : SecondTierTime, intro));
    const Ref<WheelRankReward_Table> table = WheelRankReward_Table::singleton();
    const List<Ref<WheelRankRewardItem>>* rows = table ? table->GetRankRewards(rankId) : nullptr;
    if (!rows || !rewardItemRoot)
        return;
    // A row stores only the last place of its band, so the label also needs the place of the row
    // before; the first row has none. Rows with places 1, 3 and 10 stand for place 1, places 2 to
    // 3 and places 4 to 10, the same bands that PlaceReward pays by.
    std::optional<int> previous;
    for (const Ref<WheelRankRewardItem>& row : *rows) {
        if (const Ref<WheelWarRegularRewardItemUI> item =
                WidgetOn<WheelWarRegularRewardItemUI>(AddGameInstance(RegularRewardItem, rewardItemRoot)))
            item->InitMsg(BandLabel(previous, row->place), row->rewardID);
        // Updated even when the item could not be created, so that the next label still starts at
        // the right place.
        previous = row->place;
    }
}

void WheelWarRegularRewardItemUI::Describe(Class<WheelWarRegularRewardItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WheelWarRegularRewardItemUI::rankingTxt>();
    c.Field<&WheelWarRegularRewardItemUI::rewardsRoot>();
    c.Field<&WheelWarRegularRewardItemUI::gridWidth>();
}

// The ranking text is set first and remains when the reward id has no set. The grids are made
// square, with gridWidth for both sides.
void WheelWarRegularRewardItemUI::InitMsg(const std::string& ranking, int rewardID) {
    SetText(rankingTxt, ranking);
    const Ref<RewardSet> set = reward::RewardPublicPlugin::GetRewardsByID(rewardID);
    if (!set || !rewardsRoot)
        return;
    const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
    for (const Reward& entry : *set)
        if (const Ref<ICountableGrid> grid = rewards->CreateRewardGrid(entry, rewardsRoot, true))
            grid->SetWH({gridWidth, gridWidth});
}

// Returns false only when the table has no rows for the tier; a null root still returns true, with
// nothing created. Items are added to whatever the root already holds.
bool ShowTodayRewards(UIItemWidget& owner, const Ref<Node>& root, int tierId, int fetchedCount) {
    const Ref<clrankStarReward_Table> table = clrankStarReward_Table::singleton();
    const List<Ref<clrankStarRewardItem>>* rows = table ? table->GetStarRewardListByRankId(tierId) : nullptr;
    if (!rows)
        return false;
    if (root)
        for (int i = 0; i < rows->Count(); ++i)
            if (const Ref<Node> made = owner.AddGameInstance(TodayRewardItem, root))
                if (const Ref<WheelWarTodayRewardItem> item = made->Get<WheelWarTodayRewardItem>()) {
                    made->SetName(Format("reward{0}", i));
                    // Fetched rewards are taken to be the first ones in row order: with a count of
                    // 2 and four rows, items 0 and 1 show as fetched, and items 2 and 3 show their
                    // rewards.
                    item->SetData((*rows)[i], i < fetchedCount);
                }
    return true;
}

// Adds a block for each of the two tiers under the owner's node and returns their nodes, first
// tier first. A block that could not be made is left out, so a position in the list does not prove
// the tier.
List<Ref<Node>> CreateRegularRoot(UIItemWidget& owner) {
    const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton();
    std::string intro;
    if (times) {
        // Only the time of day of the week's start goes into the text; without the time manager it
        // stays empty and the blocks are still built.
        const DateTime start = times->GetWeekRoundTimeData(Values::Get().MenuId).StartTime.Now;
        intro = TimeTool::CreateTimeStr(start.hour()) + ":" + TimeTool::CreateTimeStr(start.minute()) + ":" +
                TimeTool::CreateTimeStr(start.second());
    }
    List<Ref<Node>> blocks;
    for (const auto& [tier, title] : {std::pair{FirstTier, FirstTierTitle}, std::pair{SecondTier, SecondTierTitle}}) {
        const Ref<WheelWarRegularChildRootUI> block =
            WidgetOn<WheelWarRegularChildRootUI>(owner.AddGameInstance(RegularChildRoot, owner.node()));
        if (!block)
            continue;
        block->Init(tier, ClientText(title), intro);
        blocks.Add(block->node());
    }
    return blocks;
}

} // namespace game::wheel_war
