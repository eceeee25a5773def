/*
 * Shows which reward each ranking tier pays, for the server and zone rankings, from the rows of
 * Tower_rank_Table. The rows come through Tiers, and ShowRewards turns a reward id into grids for
 * both kinds of row. TowerRegularUI fills its two lists once, a frame after it is first enabled,
 * and hides the scene models while it is open. BabelMainUI::CreateRegularRoot instead makes one
 * page per ranking and hands each the time at which the weekly round ends.
 */
#include "modes/tower/ui/TowerRegularUI.h"

#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "modes/tower/Tables.h"
#include "modes/tower/Values.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "modes/tower/ui/BabelMainUI.h"
#include "records/reward/RewardSet.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "ui/text/ClientString.h"

namespace game::tower {
namespace {

constexpr int OnePlaceText = 2201;
constexpr int PlacesText = 2200;
constexpr int ServerSettleText = 2241;
constexpr int ZoneSettleText = 2242;
constexpr int ServerPageTitle = 2243;
constexpr int ZonePageTitle = 2244;
constexpr int ServerColumnTitle = 2245;
constexpr int ZoneColumnTitle = 2246;
constexpr int IntroText = 2247;
constexpr int MondayText = 9663;
constexpr const char* RewardRow = "UI/Babel/TowerRankingRewardItemUI";
constexpr const char* PagePath = "UI/Babel/BabelRegularChildRootUI";
constexpr const char* PageRow = "UI/Babel/BabelRegularRewardItemUI";

// Adds one grid per reward under root, and nothing when root is null or the id yields no rewards.
// Children already under root are not removed here. A size of 0 leaves the grids as they were
// created; a positive one makes them square.
void ShowRewards(int rewardID, const Ref<Node>& root, float size) {
    Ref<RewardSet> rewards;
    if (!root || !reward::RewardPublicPlugin::GetRewardsByID(rewardID, rewards))
        return;
    const auto grids = GetPlayerLogic<reward::IRewardLogic>();
    for (const Reward& reward : *rewards)
        if (const Ref<ICountableGrid> grid = grids->CreateRewardGrid(reward, root, true); grid && size > 0)
            grid->SetWH({size, size});
}

// Gives the tiers in table order, which is also the order of the rows on screen. The list is empty
// when the table has no singleton.
const std::vector<Ref<Tower_rank_ITEM>> Tiers() {
    std::vector<Ref<Tower_rank_ITEM>> rows;
    if (const Ref<Tower_rank_Table> table = Tower_rank_Table::singleton())
        for (const Ref<Tower_rank_ITEM>& row : table->items())
            rows.push_back(row);
    return rows;
}

/// 9663 is Monday, and so on to 9669 for Sunday.
int WeekdayText(DayOfWeek day) {
    // Sunday is 0 in DayOfWeek, so the days are shifted to start at Monday: Monday gives (1 + 6) %
    // 7 = 0 and text 9663, Sunday gives (0 + 6) % 7 = 6 and text 9669.
    return MondayText + (static_cast<int>(day) + 6) % 7;
}

} // namespace

void TowerRankingRewardItemUI::Describe(Class<TowerRankingRewardItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerRankingRewardItemUI::rankingTxt>();
    c.Field<&TowerRankingRewardItemUI::rewardRoot>();
}

void TowerRankingRewardItemUI::InitMsg(int minRanking, int maxRanking, int rewardID) {
    // A tier from 1 to 1 uses the text with one number, a tier from 4 to 10 the text with both.
    SetText(rankingTxt, minRanking == maxRanking ? ClientText(OnePlaceText, minRanking)
                                                 : ClientText(PlacesText, minRanking, maxRanking));
    ShowRewards(rewardID, rewardRoot, 0);
}

void TowerRegularUI::Describe(Class<TowerRegularUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerRegularUI::quanFuRewardRoot>();
    c.Field<&TowerRegularUI::quanQuRewardRoot>();
    c.Method<&TowerRegularUI::CloseUI>();
}

// Undoes what OnEnable did to the scene models, so the panel has to be closed through here; hiding
// the node alone does not bring them back.
void TowerRegularUI::CloseUI() {
    node()->SetActive(false);
    TowerSceneManager::ShowModels(true);
}

void TowerRegularUI::OnEnable() {
    UIItemWidget::OnEnable();
    TowerSceneManager::ShowModels(false);
    // The flag is set before the routine starts and is not cleared, so enabling the panel again
    // keeps the old rows instead of adding a second set.
    if (!built) {
        built = true;
        StartRoutine(BuildRows());
    }
}

Routine TowerRegularUI::BuildRows() {
    co_await NextFrame();
    // Taken from the rows of the server list and used for the height of both lists.
    float rowHeight = 0;
    for (const Ref<Tower_rank_ITEM>& tier : Tiers()) {
        if (quanFuRewardRoot)
            if (const Ref<Node> row = resources()->AddGameInstanceAsSubObject(RewardRow, quanFuRewardRoot)) {
                if (const Ref<TowerRankingRewardItemUI> item = row->Get<TowerRankingRewardItemUI>())
                    item->InitMsg(tier->rank_min, tier->rank_max, tier->tower_rank_reward);
                rowHeight = row->size().y;
            }
        // The same tier with its zone reward: the two lists differ only in the reward column they
        // read.
        if (quanQuRewardRoot)
            if (const Ref<Node> row = resources()->AddGameInstanceAsSubObject(RewardRow, quanQuRewardRoot))
                if (const Ref<TowerRankingRewardItemUI> item = row->Get<TowerRankingRewardItemUI>())
                    item->InitMsg(tier->rank_min, tier->rank_max, tier->zone_rank_reward);
    }
    // Each list keeps its width and becomes one row taller than its children need: 10 children of
    // height 60 give 660. Children that were there before the rows count too.
    for (const Ref<Node>& root : {quanFuRewardRoot, quanQuRewardRoot})
        if (root)
            root->SetSize({root->size().x, (root->children().Count() + 1) * rowHeight});
}

void BabelRegularRewardItemUI::Describe(Class<BabelRegularRewardItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BabelRegularRewardItemUI::rankingTxt>();
    c.Field<&BabelRegularRewardItemUI::rewardsRoot>();
    c.Field<&BabelRegularRewardItemUI::gridWidth>();
}

// Unlike the rows of the panel, these force their grids to a square of gridWidth, 64 unless the
// field is set otherwise.
void BabelRegularRewardItemUI::InitMsg(const std::string& ranking, int rewardID) {
    SetText(rankingTxt, ranking);
    ShowRewards(rewardID, rewardsRoot, gridWidth);
}

void BabelRegularChildRootUI::Describe(Class<BabelRegularChildRootUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BabelRegularChildRootUI::title>();
    c.Field<&BabelRegularChildRootUI::timeRegular>();
    c.Field<&BabelRegularChildRootUI::rewardItemRoot>();
    c.Field<&BabelRegularChildRootUI::rankingTitle>();
}

// Fills a page for one ranking; intro is the ready-made text of the settlement time, placed into
// the text of that ranking. Without rewardItemRoot only the title is set.
void BabelRegularChildRootUI::Init(RewardsType type, const std::string& titlestr, const std::string& intro) {
    SetText(title, titlestr);
    if (!rewardItemRoot)
        return;
    // The column title and the time text are set along with the tiers, to the same value on each
    // pass, so they depend on the table having at least one row.
    for (const Ref<Tower_rank_ITEM>& tier : Tiers()) {
        int rewardID = -1;
        if (type == RewardsType::ServerRankingReward) {
            rewardID = tier->tower_rank_reward;
            SetText(rankingTitle, ClientText(ServerColumnTitle));
            SetText(timeRegular, ClientText(ServerSettleText, intro));
        } else if (type == RewardsType::ZoneRankingReward) {
            rewardID = tier->zone_rank_reward;
            SetText(rankingTitle, ClientText(ZoneColumnTitle));
            SetText(timeRegular, ClientText(ZoneSettleText, intro));
        }
        // A type other than the two rankings leaves the id at -1 and ends the list without a row.
        // A tier whose own reward is -1 ends it as well, along with the tiers after it.
        if (rewardID == -1)
            break;
        const Ref<Node> row = AddGameInstance(PageRow, rewardItemRoot);
        if (!row)
            continue;
        // The component is added when the instance does not carry one, so InitMsg can be called
        // either way.
        Ref<BabelRegularRewardItemUI> item = row->Get<BabelRegularRewardItemUI>();
        if (!item)
            item = row->Add<BabelRegularRewardItemUI>();
        const std::string label = tier->rank_min == tier->rank_max ? ::game::ToString(tier->rank_min)
                                                                   : Format("{0}-{1}", tier->rank_min, tier->rank_max);
        item->InitMsg(label, rewardID);
    }
}

// Returns the server page first and the zone page second, or an empty list when the time manager
// is absent.
List<Ref<Node>> BabelMainUI::CreateRegularRoot() {
    const int system = Values::Get().systemOpenID;
    const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton();
    if (!times) {
        MyLog::LogError("SystemOpenTimeMgr.singleton.GetWeekRoundTimeData {0} is null", system);
        return {};
    }
    const DateTime end = times->GetWeekRoundTimeData(system).endTime.Now;
    const std::string clock = TimeTool::CreateTimeStr(end.hour()) + ":" + TimeTool::CreateTimeStr(end.minute()) + ":" +
                              TimeTool::CreateTimeStr(end.second());
    // The weekday text and the clock both come from the end of the round, so a round that ends on
    // a Sunday passes text 9669.
    const std::string intro = ClientText(IntroText, ClientText(WeekdayText(end.dayOfWeek())), clock);
    List<Ref<Node>> pages;
    const std::pair<BabelRegularChildRootUI::RewardsType, int> kinds[] = {
        {BabelRegularChildRootUI::RewardsType::ServerRankingReward, ServerPageTitle},
        {BabelRegularChildRootUI::RewardsType::ZoneRankingReward, ZonePageTitle}};
    for (const auto& [type, titleText] : kinds) {
        const Ref<Node> page = AddGameInstance(PagePath, node());
        if (!page) {
            // The null holds the place of the page that could not be made, so index 0 stays the
            // server and index 1 the zone. Callers have to expect it.
            pages.Add(nullptr);
            continue;
        }
        Ref<BabelRegularChildRootUI> root = page->Get<BabelRegularChildRootUI>();
        if (!root)
            root = page->Add<BabelRegularChildRootUI>();
        root->Init(type, ClientText(titleText), intro);
        pages.Add(page);
    }
    return pages;
}

} // namespace game::tower
