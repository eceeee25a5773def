/*
 * Shows the player's heroes and the templates not yet owned as one scrolling list of cards,
 * narrowed by job tab and by a star or quality filter. InitData makes one record per template and
 * keeps owned and not-owned ones in two dictionaries keyed by template id. A refresh runs from
 * these dictionaries through the job filter into curMyHeroList and curNotMyHeroList, sorts the
 * owned list, applies the filter and ends in ShowHeroCard, which fills loopListDatas and hands it
 * to the list widget. The records must exist before the tab bar is set up, since its first
 * selection reads them.
 */
#include "heroes/hero_list/ui/HeroPersonalUI1.h"

#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Routine.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/Values.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/windows/UIMgr.h"

#include <charconv>

namespace game::hero_list {

namespace {

constexpr int TitleText = 316;
// The position in this array becomes the drop-down's option, and the drop-down's value is used as
// the SortType, so both must keep the same order: text 318 stands at 2 and therefore selects
// ByStar.
constexpr int SortTexts[] = {315, 317, 318, 307};
enum SortType { ByBattle = 0, ByLevel = 1, ByStar = 2, ByQuality = 3 };
/// Job tab 1 also lists the heroes of job 6.
constexpr int SharedJob = 1, JobOfSharedTab = 6;

// A missing hero or record counts as 0. Not-owned records carry no hero, so they would all tie
// here and fall back to the id order of SortHero. ByBattle has no case of its own and is served by
// the default.
int64_t SortKey(const HeroCardData& card, int sortType) {
    const Ref<hero::IHero>& hero = card.hero;
    const Ref<hero::DBHero> record = hero ? hero->dbHero() : nullptr;
    switch (sortType) {
    case ByLevel:
        return record ? record->dbLevel() : 0;
    case ByStar:
        return record ? record->dbStarLevel() : 0;
    case ByQuality:
        return hero ? hero->quality() : 0;
    default:
        return hero ? hero->BattleValue() : 0;
    }
}

/// The star colour class of a card: the owned hero's, or that of the template's starting star.
int StarTypeOf(const HeroCardData& card) {
    if (card.isOwn)
        return card.hero ? static_cast<int>(card.hero->starType()) : 0;
    const Ref<hero::Tables> tables = hero::Tables::singleton();
    const Ref<hero::rising_ITEM> star =
        tables && card.heroItem ? tables->risingTable->GetItemByID(card.heroItem->star) : nullptr;
    // With no star row the result is -1, which keeps the card out of every positive star class.
    // The filter value 0 never gets this far, as FilterByStar returns early for it.
    return star ? star->colour : -1;
}

// Owned cards answer from the live hero, not-owned ones from their table row, because each kind of
// record has just one of the two filled in.
int QualityOf(const HeroCardData& card) {
    if (card.isOwn)
        return card.hero ? card.hero->quality() : 0;
    return card.heroItem ? card.heroItem->rarity : 0;
}

int JobOf(const HeroCardData& card) {
    if (card.isOwn)
        return card.hero ? card.hero->job() : 0;
    return card.heroItem ? card.heroItem->job : 0;
}

// Keeps the order of the input, so a list that was sorted before filtering needs no second sort.
List<Ref<HeroCardData>> Keep(const List<Ref<HeroCardData>>& cards,
                             const std::function<bool(const HeroCardData&)>& keep) {
    List<Ref<HeroCardData>> kept;
    for (const Ref<HeroCardData>& card : cards)
        if (keep(*card))
            kept.Add(card);
    return kept;
}

/// The value that a toggle's object name carries; 0 when it is no number.
int ToggleValue(const Ref<Toggle>& toggle) {
    const std::string& name = toggle->node()->name();
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name has to be a number: "3" gives 3, while "3a" stops before its end and an empty
    // name fails to parse, so both give 0, which the filters read as keep all.
    return error == std::errc() && end == name.data() + name.size() ? value : 0;
}

// The first lit toggle in list order decides. With none lit the result is 0, so the filters keep
// every card.
int FirstOnValue(const List<Ref<Toggle>>& toggles) {
    for (const Ref<Toggle>& toggle : toggles)
        if (toggle && toggle->isOn())
            return ToggleValue(toggle);
    return 0;
}

} // namespace

// Without data of the expected type the fields keep their defaults, and the view then opens in
// mode None.
Task<> HeroPersonalWindow::PrepareData() {
    if (const Ref<HeroPersonalWindowData> data = As<HeroPersonalWindowData>(windowData)) {
        heroPersonalEnum = data->heroPersonalEnum;
        param1 = data->param1;
        param2 = data->param2;
    }
    return {};
}

void HeroPersonalUI1::Describe(Class<HeroPersonalUI1>& c) {
    c.Base<View>();
    c.Field<&HeroPersonalUI1::topUIRoot>();
    c.Field<&HeroPersonalUI1::tabList>();
    c.Field<&HeroPersonalUI1::dropdown>();
    c.Field<&HeroPersonalUI1::starGo>();
    c.Field<&HeroPersonalUI1::qualityGo>();
    c.Field<&HeroPersonalUI1::starTogs>();
    c.Field<&HeroPersonalUI1::qualityTogs>();
    c.Field<&HeroPersonalUI1::noHaveSign>();
    c.Field<&HeroPersonalUI1::aLoopList>();
    c.Field<&HeroPersonalUI1::SelectFenJie>();
    c.Field<&HeroPersonalUI1::UnSelectFenJie>();
    c.Field<&HeroPersonalUI1::heroNumTxt>();
    c.Field<&HeroPersonalUI1::heroNumSumTxt>();
    c.Field<&HeroPersonalUI1::nodeChildsTween>();
    c.Field<&HeroPersonalUI1::heroCardsViewport>();
    c.Method<&HeroPersonalUI1::OnClickSelectHeroJob>();
    c.Method<&HeroPersonalUI1::OnClickSelectSortType>();
    c.Method<&HeroPersonalUI1::OnStarToggleChanged>();
    c.Method<&HeroPersonalUI1::OnQualityToggleChanged>();
    c.Method<&HeroPersonalUI1::OnClickSelectFenJie>();
    c.Method<&HeroPersonalUI1::OnClickUnSelectFenJie>();
    c.Method<&HeroPersonalUI1::ReturnMainUI>();
}

void HeroPersonalUI1::InitUI() {
    const Ref<HeroPersonalWindow> owner = As<HeroPersonalWindow>(window());
    // A null owner yields None, so the branches below that read owner are reached only when there
    // is one.
    const HeroPersonalEnum mode = owner ? owner->heroPersonalEnum : HeroPersonalEnum::None;
    // param1 is a tab index only in the tab mode. In the other modes it is a hero id or a list
    // position, so the view starts on tab 0.
    Init(mode == HeroPersonalEnum::HeroPersonalTab ? owner->param1 : 0);
    if (mode == HeroPersonalEnum::EnterHeroGrowByID) {
        GetPlayerLogic<hero::IHeroLogic>()->OpenHeroGrowUp(owner->param1, grow_up::HeroGrowUpInfoState::GrowUp,
                                                           static_cast<hero::HeroGrowUpMenuType>(owner->param2),
                                                           showMyHeroList);
    } else if (mode == HeroPersonalEnum::EnterHeroGrowByIndex) {
        // The tab bar fills the list once its buttons are made, so the position is looked up once the window stack
        // has placed the view.
        StartRoutine(OpenGrowUpByIndexLater(owner->param1, owner->param2));
    }
}

// The arguments are taken by value because the coroutine goes on after InitUI has returned.
Routine HeroPersonalUI1::OpenGrowUpByIndexLater(int index, int menuType) {
    co_await Until([this] { return hasOpened; });
    OpenGrowUpByIndex(index, menuType);
}

// The index counts positions in loopListDatas as currently shown, so tab, order, filter and a
// pinned guide hero all affect which hero it opens. An index outside the list does nothing.
void HeroPersonalUI1::OpenGrowUpByIndex(int index, int menuType) {
    if (!loopListDatas.HasIndex(index))
        return;
    GetPlayerLogic<hero::IHeroLogic>()->OpenHeroGrowUp(loopListDatas[index]->HeroID(),
                                                       grow_up::HeroGrowUpInfoState::GrowUp,
                                                       static_cast<hero::HeroGrowUpMenuType>(menuType), showMyHeroList);
}

// While a guide step is in progress the view is left as it is and false is returned; otherwise the
// window's mode is applied again.
bool HeroPersonalUI1::RefreshView() {
    const Ref<guide::GuideManager> guide = guide::GuideManager::singleton();
    if (guide && guide->GetGuideNoUIStatus() == guide::GuideEnum::Status::Doing)
        return false;
    RefreshUI();
    return true;
}

// Repeats the action of the window's mode without going through Init, so the handlers, title bar
// and records are not set up a second time. Mode None changes nothing.
void HeroPersonalUI1::RefreshUI() {
    const Ref<HeroPersonalWindow> owner = As<HeroPersonalWindow>(window());
    if (!owner)
        return;
    switch (owner->heroPersonalEnum) {
    case HeroPersonalEnum::EnterHeroGrowByID:
        GetPlayerLogic<hero::IHeroLogic>()->OpenHeroGrowUp(owner->param1, grow_up::HeroGrowUpInfoState::GrowUp,
                                                           static_cast<hero::HeroGrowUpMenuType>(owner->param2),
                                                           showMyHeroList);
        break;
    case HeroPersonalEnum::EnterHeroGrowByIndex:
        OpenGrowUpByIndex(owner->param1, owner->param2);
        break;
    case HeroPersonalEnum::HeroPersonalTab:
        if (tabList)
            tabList->ShowMenu(owner->param1);
        break;
    default:
        break;
    }
}

// The order of the steps matters. The guide hero is taken before the first list is built so that
// it can already be pinned, and InitData precedes the tab bar because choosing a tab filters the
// dictionaries.
void HeroPersonalUI1::Init(int menuIndex) {
    GetPlayerLogic<hero::IHeroLogic>()->AddHeroEvent.Add<&HeroPersonalUI1::AddHero>(this);
    onViewCameraActivateEvent.Add<&HeroPersonalUI1::ViewCameraActivate>(this);

    using enum money::Currency;
    money::AddTitleBar(*this, ClientText(TitleText), Bind<&HeroPersonalUI1::ReturnMainUI>(this))
        ->ShowMoneys({SoulPiece, Gold, SystemYB});
    if (dropdown) {
        List<std::string> options;
        for (const int text : SortTexts)
            options.Add(ClientText(text));
        dropdown->SetOptions(options);
    }
    if (const Ref<guide::GuideManager> guide = guide::GuideManager::singleton(); guide && guide->topHeroID() > 0)
        guideTopHeroID = guide->topHeroID();
    InitData();
    if (tabList)
        tabList->InitTabList(menuIndex);
}

// Sets what both kinds of card share. The caller must still fill in hero for an owned card or
// heroItem for a not-owned one, since the helpers above choose between them by isOwn.
Ref<HeroCardData> HeroPersonalUI1::MakeCard(bool isOwn) {
    const Ref<HeroCardData> card = New<HeroCardData>();
    card->isOwn = isOwn;
    card->camera = CanvasCameraOf(*node());
    card->viewport = heroCardsViewport;
    return card;
}

void HeroPersonalUI1::InitData() {
    List<Ref<hero::IHero>> owned = GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros();
    owned.Sort([](const Ref<hero::IHero>& a, const Ref<hero::IHero>& b) { return a->resID() < b->resID(); });
    for (const Ref<hero::IHero>& hero : owned) {
        // One card per template: a further hero with the same resID is skipped.
        if (myHeroDic.ContainsKey(hero->resID()))
            continue;
        const Ref<HeroCardData> card = MakeCard(true);
        card->hero = hero;
        myHeroDic.Add(hero->resID(), card);
    }
    const Ref<HeroTable> table = HeroTable::singleton();
    const int maxID = hero::Values::Get().heroMaxID;
    if (table)
        for (const Ref<hero_ITEM>& row : table->items()) {
            // Rows above the highest allowed id get no card, and neither do templates already
            // owned. No id is thus in both dictionaries, a rule that AddHero keeps up later.
            if (row->id > maxID || myHeroDic.ContainsKey(row->id) || notMyHeroDic.ContainsKey(row->id))
                continue;
            const Ref<HeroCardData> card = MakeCard(false);
            card->heroItem = row;
            notMyHeroDic.Add(row->id, card);
        }
    SetText(heroNumTxt, myHeroDic.Count());
    // The total is the table's own heroCount, not the number of records made here, and reads "/0"
    // when there is no table.
    SetText(heroNumSumTxt, Format("/{0}", table ? table->heroCount : 0));
}

// The full rebuild, used for a tab change and also by AddHero, ViewCameraActivate and OnUpdate
// with the current job. The job filter refills the lists from the dictionaries and loses the
// previous order, so the sort has to follow it. Only the owned list is sorted.
void HeroPersonalUI1::OnClickSelectHeroJob(int job) {
    selectJob = job;
    SelectHeroByJob(job);
    curMyHeroList = SortHero(curMyHeroList, selectSortType);
    ShowFiltered();
}

// Expects both current lists to be ready. The stored star and quality values outlive a change of
// tab, which is how a rebuild shows the same selection again.
void HeroPersonalUI1::ShowFiltered() {
    if (selectSortType == ByQuality)
        ShowHeroCard(FilterByQuality(curMyHeroList, selectQuality), FilterByQuality(curNotMyHeroList, selectQuality));
    else if (selectSortType == ByStar)
        ShowHeroCard(FilterByStar(curMyHeroList, selectStarLv), FilterByStar(curNotMyHeroList, selectStarLv));
    else
        ShowHeroCard(curMyHeroList, curNotMyHeroList);
}

void HeroPersonalUI1::SelectHeroByJob(int job) {
    const auto inJob = [job](const HeroCardData& card) {
        const int own = JobOf(card);
        // Job 0 keeps everything. Tab 1 keeps jobs 1 and 6, whereas tab 6 would keep job 6 alone
        // and tab 2 job 2 alone.
        return job == 0 || own == job || (job == SharedJob && own == JobOfSharedTab);
    };
    curMyHeroList = Keep(myHeroDic.Values(), inJob);
    curNotMyHeroList = Keep(notMyHeroDic.Values(), inJob);
    WindowTabActivate(job, 0);
}

List<Ref<HeroCardData>> HeroPersonalUI1::SortHero(const List<Ref<HeroCardData>>& cards, int sortType) {
    List<Ref<HeroCardData>> sorted = cards;
    // The key descending; equal keys in rising template order.
    sorted.Sort([sortType](const Ref<HeroCardData>& a, const Ref<HeroCardData>& b) {
        // Levels 30, 50 and 30 on ids 7, 9 and 3 come out as 9, 3, 7. The id settles ties, so the
        // order does not jump between rebuilds when several heroes share a value.
        const int64_t keyA = SortKey(*a, sortType), keyB = SortKey(*b, sortType);
        return keyA != keyB ? keyA > keyB : a->HeroID() < b->HeroID();
    });
    return sorted;
}

// Owned cards are compared by their present star class, not-owned ones by the class of the star
// their template starts with.
List<Ref<HeroCardData>> HeroPersonalUI1::FilterByStar(const List<Ref<HeroCardData>>& cards, int starType) {
    if (starType == 0)
        return cards;
    return Keep(cards, [starType](const HeroCardData& card) { return StarTypeOf(card) == starType; });
}

List<Ref<HeroCardData>> HeroPersonalUI1::FilterByQuality(const List<Ref<HeroCardData>>& cards, int quality) {
    if (quality == 0)
        return cards;
    return Keep(cards, [quality](const HeroCardData& card) { return QualityOf(card) == quality; });
}

// Owned cards come first, then the others, with the guide's hero moved to the front if it is among
// the owned ones. With guide hero 12, owned 5, 12, 8 and not-owned 20, the list is 12, 5, 8, 20,
// while showMyHeroList holds 12, 5, 8. The latter is what the growth window receives as its hero
// list, so it must follow the displayed order.
void HeroPersonalUI1::ShowHeroCard(const List<Ref<HeroCardData>>& myHeros, const List<Ref<HeroCardData>>& notMyHeros) {
    // Set before the check for the list widget, so the sign is right even without one.
    SetActive(noHaveSign, myHeros.IsEmpty() && notMyHeros.IsEmpty());
    if (!aLoopList)
        return;
    showMyHeroList.Clear();
    loopListDatas.Clear();
    Ref<HeroCardData> top;
    if (guideTopHeroID > 0)
        for (const Ref<HeroCardData>& card : myHeros)
            if (card->HeroID() == guideTopHeroID) {
                top = card;
                showMyHeroList.Add(card->HeroID());
                loopListDatas.Add(card);
                break;
            }
    for (const Ref<HeroCardData>& card : myHeros) {
        // When no guide hero was found, top is null and no card is skipped.
        if (card == top)
            continue;
        showMyHeroList.Add(card->HeroID());
        loopListDatas.Add(card);
    }
    for (const Ref<HeroCardData>& card : notMyHeros)
        loopListDatas.Add(card);
    aLoopList->SetData(loopListDatas, true);
    if (nodeChildsTween)
        nodeChildsTween->RunTween();
}

void HeroPersonalUI1::OnClickSelectSortType() {
    if (!dropdown)
        return;
    // Stored first, because the toggle handler and later rebuilds work with the new order.
    selectSortType = dropdown->value();
    SetActive(starGo, selectSortType == ByStar);
    SetActive(qualityGo, selectSortType == ByQuality);
    curMyHeroList = SortHero(curMyHeroList, selectSortType);
    // For the two orders without a filter this choice is not used. For the others, switching on
    // the first toggle lets its handler do the filtering; if it is already on, or there are no
    // toggles, the cards are shown from here with filter 0.
    const List<Ref<Toggle>>& toggles = selectSortType == ByQuality ? qualityTogs : starTogs;
    if (selectSortType != ByQuality && selectSortType != ByStar) {
        ShowHeroCard(curMyHeroList, curNotMyHeroList);
    } else if (!toggles.IsEmpty() && !toggles[0]->isOn()) {
        // Its handler filters and shows.
        toggles[0]->SetOn(true);
    } else if (selectSortType == ByQuality) {
        ShowHeroCard(FilterByQuality(curMyHeroList, 0), FilterByQuality(curNotMyHeroList, 0));
    } else {
        ShowHeroCard(FilterByStar(curMyHeroList, 0), FilterByStar(curNotMyHeroList, 0));
    }
}

// A toggle going off is ignored, so moving from one star to another rebuilds the list once, for
// the toggle that goes on.
void HeroPersonalUI1::OnStarToggleChanged(bool isOn) {
    if (!isOn)
        return;
    selectStarLv = FirstOnValue(starTogs);
    ShowHeroCard(FilterByStar(curMyHeroList, selectStarLv), FilterByStar(curNotMyHeroList, selectStarLv));
}

void HeroPersonalUI1::OnQualityToggleChanged(bool isOn) {
    if (!isOn)
        return;
    selectQuality = FirstOnValue(qualityTogs);
    ShowHeroCard(FilterByQuality(curMyHeroList, selectQuality), FilterByQuality(curNotMyHeroList, selectQuality));
}

void HeroPersonalUI1::OnClickSelectFenJie() {
    SetActive(UnSelectFenJie, true);
    SetActive(SelectFenJie, false);
    // The records are marked before the list is bound again, so that the binding works on the new
    // state. The list's content and order stay the same.
    SetPieceState(true);
    if (aLoopList)
        aLoopList->SetData(loopListDatas, false);
}

void HeroPersonalUI1::OnClickUnSelectFenJie() {
    SetActive(SelectFenJie, true);
    SetActive(UnSelectFenJie, false);
    SetPieceState(false);
    if (aLoopList)
        aLoopList->SetData(loopListDatas, false);
}

// Covers both dictionaries rather than the displayed list, so cards hidden by a tab or filter
// carry the right state when they appear.
void HeroPersonalUI1::SetPieceState(bool show) {
    for (const auto& [id, card] : myHeroDic)
        card->isOpenFenJie = show;
    for (const auto& [id, card] : notMyHeroDic)
        card->isOpenFenJie = show;
}

// A template already owned keeps its record and only gets the new hero. With 10 owned, a new
// template makes 11 and leaves the not-owned dictionary, while a repeated one leaves the count at
// 10. The dictionaries must be up to date before the rebuild, which reads them.
void HeroPersonalUI1::AddHero(const Ref<hero::IHero>& newHero) {
    if (!newHero)
        return;
    const int id = newHero->resID();
    if (const Ref<HeroCardData>* card = myHeroDic.Find(id)) {
        (*card)->hero = newHero;
    } else {
        const Ref<HeroCardData> added = MakeCard(true);
        added->hero = newHero;
        myHeroDic.Add(id, added);
    }
    notMyHeroDic.Remove(id);
    OnClickSelectHeroJob(selectJob);
    SetText(heroNumTxt, myHeroDic.Count());
}

void HeroPersonalUI1::ViewCameraActivate(bool isActive) {
    // Only a camera switched on again once the window stack has placed the view: a full-screen window above it
    // closed, and what it showed there may have changed the heroes' values.
    if (isActive && hasOpened)
        OnClickSelectHeroJob(selectJob);
}

// Waits for the guide to name a hero after the view was built. Once an id is taken, the last
// condition ends the polling, and the id stays pinned for the life of the view.
void HeroPersonalUI1::OnUpdate() {
    const Ref<guide::GuideManager> guide = guide::GuideManager::singleton();
    if (!guide || guide->topHeroID() <= 0 || guideTopHeroID >= 1)
        return;
    guideTopHeroID = guide->topHeroID();
    OnClickSelectHeroJob(selectJob);
}

void HeroPersonalUI1::ReturnMainUI() {
    UIMgr::singleton()->Close(HeroPersonalName);
}

} // namespace game::hero_list
