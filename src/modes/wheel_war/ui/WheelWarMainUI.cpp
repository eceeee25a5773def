/*
 * Runs the window where the player chooses the heroes for a new wheel war. Init makes the empty
 * pool slots and one data card per owned hero, then shows the cards in a sorted list that the
 * filter buttons narrow. Taps on cards and the slots' remove action change the id list of the
 * pool, and each change is carried to the counter, the visible cards and the card data so that
 * they agree. The start button checks that pool, asks the client logic to open the run and moves
 * on to the challenge window. If no tier or reward is found for the day, Init stops before slots
 * and cards are made.
 */
#include "modes/wheel_war/ui/WheelWarMainUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "heroes/hero_widgets/api/ISimpleHeroHeadCard.h"
#include "modes/wheel_war/Plugins.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "modes/wheel_war/api/WheelWarRules.h"
#include "modes/wheel_war/api/Windows.h"
#include "modes/wheel_war/ui/MainWidgets.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/items/ObjSwitchItem.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace game::wheel_war {
namespace {

constexpr int TitleText = 781;
constexpr int RulesMsg = 4800;
constexpr int PoolFullMsg = 4803;
// The tower's "rankings open on" row gives the day only; the wheel war's gives the hour and minute as well.
constexpr int RankingNotYetMsg = 4822;
constexpr int NotOpenMsg = 4820;
constexpr int TooFewMsg = 525;
// Filter codes and hero jobs share numbers here: 6 is the special heroes as a code but the second
// warrior job as a job, so the two must not be mixed up.
constexpr int AllHeroes = 0;
constexpr int WarriorJob = 1;
constexpr int SpecialHeroes = 6;
constexpr int WarriorSecondJob = 6;
constexpr const char* FilterFolder = "UI/Dynamic/Public/";
constexpr const char* SlotTemplate = "UI/WheelWar/WheelWarSelectHeroHeadItem";
constexpr const char* HubName = "MainUI_Arena";

using hero_widgets::HeroHeadData;
using hero_widgets::IHeroHeadCard;

// The filter code is the last character of the button's node name: a name ending in 3 gives 3, and
// one ending in 12 gives 2. No node, an empty name or no final digit gives 0, which means all
// heroes. Renaming a button in the layout therefore changes what it filters.
int FilterCode(const Ref<Node>& node) {
    const std::string& name = node ? node->name() : std::string();
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : 0;
}

// Without the plugin no hero counts as special.
bool IsSpecial(int heroId) {
    const Ref<WheelWarPublicClientPlugin> plugin = WheelWarPublicClientPlugin::singleton();
    return plugin && plugin->heroSpList.Contains(heroId);
}

// A card without a hero counts as 0 here and in TemplateOf, so the sort can take it without a
// check of its own.
int64_t BattleOf(const Ref<HeroHeadData>& data) {
    return data && data->hero ? data->hero->BattleValue() : 0;
}

int TemplateOf(const Ref<HeroHeadData>& data) {
    return data && data->hero ? data->hero->resID() : 0;
}

} // namespace

// The pool, the slots, the cards and the filter state are not listed: Init and the taps fill them,
// not the layout.
void WheelWarMainUI::Describe(Class<WheelWarMainUI>& c) {
    c.Base<View>();
    c.Field<&WheelWarMainUI::topMoneyRoot>();
    c.Field<&WheelWarMainUI::spHerosPanel>();
    c.Field<&WheelWarMainUI::todayRewardRoot>();
    c.Field<&WheelWarMainUI::spHerosRoot>();
    c.Field<&WheelWarMainUI::aLoopList>();
    c.Field<&WheelWarMainUI::selectHerosRoot>();
    c.Field<&WheelWarMainUI::selectHeroCount>();
    c.Field<&WheelWarMainUI::filterBtns>();
    c.Field<&WheelWarMainUI::filterBtnsMask>();
    c.Field<&WheelWarMainUI::listShowTween>();
    c.Field<&WheelWarMainUI::todayScoreTxt>();
    c.Field<&WheelWarMainUI::weekScoreTxt>();
    c.Field<&WheelWarMainUI::rankBtn>();
    c.Method<&WheelWarMainUI::OnClickOpenOrCloseFilterList>();
    c.Method<&WheelWarMainUI::OnClickFilterBtnMaskBtn>();
    c.Method<&WheelWarMainUI::OnClickOpenSpHerosPanelBtn>();
    c.Method<&WheelWarMainUI::OnClickCloseSpHerosPanelBtn>();
    c.Method<&WheelWarMainUI::OnClickOpenRankingUIBtn>();
    c.Method<&WheelWarMainUI::OnClickOpenWeekRewardPanelBtn>();
    c.Method<&WheelWarMainUI::OnClickOpenChallengeUI>();
}

void WheelWarMainUI::CreateImp(const Value& val) {
    View::CreateImp(val);
    Init();
}

void WheelWarMainUI::CreateImp() {
    Init();
}

// Asked anew on each call, so a mode that closes while the window stands is noticed at the next
// tap.
bool WheelWarMainUI::IsModeOpen() const {
    return GetPlayerLogic<system_open::ISystemOpenClinetLogic>()->GetOpenState(Values::Get().MenuId);
}

void WheelWarMainUI::Init() {
    const Values& values = Values::Get();
    const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton();
    const bool started = times && times->isTimeStart(values.MenuId);
    // Grey exactly when a tap on the button would give the tip instead of the ranking; the
    // condition is the reverse of the one in OnClickOpenRankingUIBtn, and the two must change
    // together.
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton(); effects && rankBtn)
        effects->ShowGray(rankBtn, !started && IsModeOpen());

    if (const Ref<money::ITopMoneyTitle> title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
            resources(), topMoneyRoot, ClientText(TitleText), [this] { Return(); }))
        title->RegisterRegularHelpBtn(RulesMsg, [this] { return CreateRegularRoot(); });

    const WheelWarPublicDatas& data = *GetPlayerLogic<IWheelWarClientLogic>()->PublicData();
    const Ref<WheelRank_Table> tiers = WheelRank_Table::singleton();
    const Ref<WheelRankItem> tier = tiers ? tiers->GetRankItemByBattle(data.toDayBattle) : nullptr;
    if (!tier || !ShowTodayRewards(*this, todayRewardRoot, tier->id, data.toDayGerRewardCount))
        return;

    SetText(todayScoreTxt, data.toDayMaxScore);
    // The week's sum does not yet hold today's best, so it is added for display.
    SetText(weekScoreTxt, data.weekScore + data.toDayMaxScore);

    // Ids and slots are emptied together, because the pool must start with no id that lacks a
    // slot.
    selectHeroIDs.Clear();
    wheelWarSelectHeroHeadItems.Clear();
    if (selectHerosRoot)
        for (int i = 0; i < values.Max_Select_Hero_Count; ++i)
            if (const Ref<Node> made = AddGameInstance(SlotTemplate, selectHerosRoot))
                if (const Ref<WheelWarSelectHeroHeadItem> slot = made->Get<WheelWarSelectHeroHeadItem>()) {
                    made->SetName(Format("slot{0}", i));
                    // The slot reports its removed hero here, and RemoveSelectHero then brings the
                    // ids, the counter and the cards into line.
                    slot->removeAction = Bind(this, [this](const Ref<hero::IHero>& hero) { RemoveSelectHero(hero); });
                    wheelWarSelectHeroHeadItems.Add(slot);
                }

    allHeroHeadDatas.Clear();
    for (const Ref<hero::IHero>& hero : GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros()) {
        const auto card = New<HeroHeadData>();
        card->hero = hero;
        card->canClickToPortity = false;
        // The handler is registered under this window as its owner and receives the tapped card,
        // from which the hero is read.
        card->clickEvent.Add(this, [this](const Ref<IHeroHeadCard>& tapped) { OnHeadCardClick(tapped); });
        card->canPressToPortity = true;
        card->isShowBattleValue = true;
        card->IsShowPosition = true;
        card->isShowLevel = true;
        card->isShowHp = false;
        card->isDead = false;
        card->isInFightState = false;
        // Worked out once per card, so that the special filter need not look into the plugin
        // again.
        card->isSpecial = hero && IsSpecial(hero->resID());
        allHeroHeadDatas.Add(card);
    }
    // The list is passed by reference, so the full card list itself ends up sorted, and later
    // filters pick from it in that order.
    ShowHeros(allHeroHeadDatas);
    ClearFilterBtn();
    RefreshSelectCount(0);
}

// Sorts the given list in place and then shows it. Higher battle value comes first, then the
// higher template id: cards of 900 with id 12, 900 with id 30 and 500 with id 99 come out as 30,
// 12, 99.
void WheelWarMainUI::ShowHeros(List<Ref<HeroHeadData>>& list) {
    // The keys are read once a card: a hero's battle value is a call through its interface, and a pool holds
    // thousands.
    struct Key {
        int64_t battle;
        int templateId;
        int index;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        keys.push_back({BattleOf(list[i]), TemplateOf(list[i]), i});
    // The list's own order breaks the last ties, as a stable sort would.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // The index makes two different keys never equal, so the order is fully determined
        // although std::sort itself is not stable.
        return a.battle != b.battle           ? a.battle > b.battle
               : a.templateId != b.templateId ? a.templateId > b.templateId
                                              : a.index < b.index;
    });
    // The cards are gathered in a second list, since writing them back in place would overwrite
    // cards still to be read by index.
    List<Ref<HeroHeadData>> sorted;
    sorted.Reserve(list.Count());
    for (const Key& key : keys)
        sorted.Add(list[key.index]);
    list = std::move(sorted);
    // The sorting above holds even when the layout has no list or tween to show it with.
    if (!aLoopList || !listShowTween)
        return;
    // The tween is off while the cells are replaced and is switched on again for the new ones.
    listShowTween->SetEnabled(false);
    aLoopList->SetData(list, true);
    listShowTween->SetEnabled(true);
}

// Sets both the picture and the switched child, so that the two always tell the same state. A null
// button is ignored, which lets a caller pass a selection that has not been made yet.
void WheelWarMainUI::SetFilterLook(const Ref<ObjSwitchItem>& button, bool selected) {
    if (!button)
        return;
    if (const Ref<Image> image = button->node()->Get<Image>())
        LoadImage(image, std::string(FilterFolder) + (selected ? "team_shaixuan2" : "team_shaixuan1"));
    selected ? button->SwitchToObj2() : button->SwitchToObj1();
}

// Puts the filter bar into its closed form with the first button selected. Sending each button to
// the end in turn leaves the siblings in list order: after three steps they stand as 0, 1, 2.
void WheelWarMainUI::ClearFilterBtn() {
    for (int i = 0; i < filterBtns.Count(); ++i)
        if (const Ref<ObjSwitchItem>& button = filterBtns[i]) {
            button->node()->SetAsLastSibling();
            button->node()->SetActive(i == 0);
            SetFilterLook(button, i == 0);
        }
}

// One handler for two taps: the first opens the list, the second picks a button and closes it.
// Cards are filtered only on the closing tap.
void WheelWarMainUI::OnClickOpenOrCloseFilterList(const Ref<Node>& button) {
    if (filterBtns.IsEmpty() || !button)
        return;
    const Ref<ObjSwitchItem> clicked = button->Get<ObjSwitchItem>();
    // The old selection is cleared before the new one is marked. When the same button is tapped
    // twice, the reverse order would leave it looking unselected.
    SetFilterLook(selectFilterBth, false);
    selectFilterBth = clicked;
    SetFilterLook(clicked, true);
    if (!isFilterListOpen) {
        SetActive(filterBtnsMask, true);
        for (const Ref<ObjSwitchItem>& each : filterBtns)
            if (each)
                each->node()->SetActive(true);
        isFilterListOpen = true;
        return;
    }
    SetActive(filterBtnsMask, false);
    // The buttons not picked go behind and are hidden, so only the picked one remains in the bar,
    // moved to the front below.
    for (const Ref<ObjSwitchItem>& each : filterBtns)
        if (each && each != clicked) {
            each->node()->SetAsLastSibling();
            each->node()->SetActive(false);
            each->SwitchToObj1();
        }
    button->SetAsFirstSibling();
    const int code = FilterCode(button);
    // Picking the filter already in force closes the bar without building the list again.
    if (code != curJob) {
        curJob = code;
        ShowFilter(code);
    }
    isFilterListOpen = false;
}

// Picks from the full card list, not from what is shown now, so changing from one filter to
// another does not narrow the earlier result.
void WheelWarMainUI::ShowFilter(int code) {
    List<Ref<HeroHeadData>> shown;
    for (const Ref<HeroHeadData>& card : allHeroHeadDatas) {
        const int job = card->hero ? card->hero->job() : 0;
        // Code 1 takes jobs 1 and 6 together. Code 6 looks at the special mark and not at the job,
        // so a hero of job 6 who is not special is found under 1 and 0 only.
        const bool keep = code == AllHeroes       ? true
                          : code == SpecialHeroes ? card->isSpecial
                          : code == WarriorJob    ? job == WarriorJob || job == WarriorSecondJob
                                                  : job == code;
        if (keep)
            shown.Add(card);
    }
    // Only the local list is sorted and shown. It refers to the same card objects, so their chosen
    // state carries over between filters.
    ShowHeros(shown);
}

// A tap beside the open list counts as a second tap on the selected button, which closes the list
// through the usual path.
void WheelWarMainUI::OnClickFilterBtnMaskBtn() {
    if (isFilterListOpen && selectFilterBth)
        OnClickOpenOrCloseFilterList(selectFilterBth->node());
}

// Adds the tapped hero to the pool if the shared rule allows it. A card without a hero goes into
// the check with id 0 and is turned away afterwards.
void WheelWarMainUI::OnHeadCardClick(const Ref<IHeroHeadCard>& card) {
    const Ref<hero::IHero> hero = card ? card->hero() : nullptr;
    switch (RefusalOf(HeroPick{.open = IsModeOpen(),
                               .pool = selectHeroIDs,
                               .hero = hero ? hero->resID() : 0,
                               .most = Values::Get().Max_Select_Hero_Count})) {
    case PickRefusal::None:
        break;
    case PickRefusal::Closed:
        return ShowTip(NotOpenMsg);
    // A hero already in the pool is passed over without a tip; taking it out goes through its
    // slot.
    case PickRefusal::Chosen:
        return;
    case PickRefusal::Full:
        // A card without a hero offers nothing to choose, even to a full pool.
        if (hero)
            ShowTip(PoolFullMsg);
        return;
    }
    if (!hero)
        return;
    selectHeroIDs.Add(hero->resID());
    RefreshSelectCount(selectHeroIDs.Count());
    card->SwitchFightState(true);
    // The first free slot is taken. If slots 0 and 2 are filled and 1 was freed, the next hero
    // goes into 1, so the slots need not show the order of choosing.
    for (const Ref<WheelWarSelectHeroHeadItem>& slot : wheelWarSelectHeroHeadItems)
        if (slot && !slot->HasHero()) {
            slot->InsertHero(hero);
            break;
        }
    // The card on screen was switched above; this flag keeps the state with the data, which stays
    // when a filter replaces the cells.
    if (const Ref<HeroHeadData> data = card->headData())
        data->isInFightState = true;
}

void WheelWarMainUI::RemoveSelectHero(const Ref<hero::IHero>& hero) {
    // Remove tells whether the id was in the pool, so a second call for the same hero changes
    // nothing.
    if (!hero || !selectHeroIDs.Remove(hero->resID()))
        return;
    RefreshSelectCount(selectHeroIDs.Count());
    // Only cells now in the list can be switched here. A hero hidden by the filter is reached
    // through its data below.
    if (aLoopList)
        for (const Ref<Node>& cell : aLoopList->node()->children())
            if (const Ref<IHeroHeadCard> card = cell->Get<IHeroHeadCard>();
                card && card->hero() && card->hero()->resID() == hero->resID())
                card->SwitchFightState(false);
    for (const Ref<HeroHeadData>& data : allHeroHeadDatas)
        if (data->hero && data->hero->resID() == hero->resID())
            data->isInFightState = false;
}

void WheelWarMainUI::OnClickOpenSpHerosPanelBtn() {
    if (!spHerosPanel)
        return;
    spHerosPanel->SetActive(true);
    // Emptied at each opening, as the cards are made anew and would otherwise appear twice.
    ClearChildren(spHerosRoot);
    const Ref<WheelWarPublicClientPlugin> plugin = WheelWarPublicClientPlugin::singleton();
    if (!plugin || !spHerosRoot)
        return;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    for (const int id : plugin->heroSpList)
        if (const Ref<hero_widgets::ISimpleHeroHeadCard> card =
                heroes->CreateSimpleHeroHeadCard(id, spHerosRoot, resources()))
            card->ShowSpIcon(true);
}

void WheelWarMainUI::OnClickCloseSpHerosPanelBtn() {
    SetActive(spHerosPanel, false);
}

// The ranking opens once its time has begun, and also while the mode is closed. Only an open mode
// whose ranking has not begun gives the tip with the start time.
void WheelWarMainUI::OnClickOpenRankingUIBtn() {
    const int menu = Values::Get().MenuId;
    const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton();
    if ((times && times->isTimeStart(menu)) || !IsModeOpen()) {
        UIMgr::singleton()->OpenAsync(WheelWarScoreRankingName);
        return;
    }
    const DateTime start = times ? times->GetWeekRoundTimeData(menu).StartTime.Now : DateTime();
    // The minute goes through the time helper as text, while month, day and hour are passed as
    // plain numbers.
    ShowTip(RankingNotYetMsg, start.month(), start.day(), start.hour(), TimeTool::CreateTimeStr(start.minute()));
}

void WheelWarMainUI::OnClickOpenWeekRewardPanelBtn() {
    GetPlayerLogic<IWheelWarClientLogic>()->OpenWheelWarWeekRewardUI();
}

// Checks the pool by the shared rule before the logic is asked, and waits for each step in turn.
Task<> WheelWarMainUI::OnClickOpenChallengeUI() {
    const Values& values = Values::Get();
    switch (RefusalOf(PoolOpening{.open = IsModeOpen(),
                                  .pool = selectHeroIDs,
                                  .fewest = values.Battle_Min_Hero_Count,
                                  .most = values.Max_Select_Hero_Count})) {
    case PoolRefusal::None:
        break;
    case PoolRefusal::Closed:
        ShowTip(NotOpenMsg);
        co_return;
    case PoolRefusal::TooFew:
        ShowTip(TooFewMsg);
        co_return;
    // The taps have chosen each hero once and no more than a pool holds.
    case PoolRefusal::TooMany:
    case PoolRefusal::Twice:
        co_return;
    }
    // A false answer leaves this window and the chosen pool as they are, so the player can try
    // again.
    if (!co_await GetPlayerLogic<IWheelWarClientLogic>()->OpenWheelWar(selectHeroIDs))
        co_return;
    // The challenge window is waited for before this one closes.
    co_await UIMgr::singleton()->OpenAsync(WheelWarChallengeName);
    Close();
}

void WheelWarMainUI::Return() {
    UIMgr::singleton()->OpenAsync(HubName);
    Close();
}

List<Ref<Node>> WheelWarMainUI::CreateRegularRoot() {
    // Qualified because the plain name would find this member instead of the shared function.
    return wheel_war::CreateRegularRoot(*this);
}

std::string WheelWarMainUI::CreateTimeStr(int n) {
    return TimeTool::CreateTimeStr(n);
}

// Shows chosen and allowed heroes, such as 3/20 for three chosen where the limit is 20.
void WheelWarMainUI::RefreshSelectCount(int count) {
    SetText(selectHeroCount, Format("{0}/{1}", count, Values::Get().Max_Select_Hero_Count));
}

} // namespace game::wheel_war
