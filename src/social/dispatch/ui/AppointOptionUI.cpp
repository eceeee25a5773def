/*
 * Runs the hero-selection panel for one mission: it lists free and away heroes, moves heroes
 * between the free list and the mission, and sends the choice off. InitInfo binds the panel to a
 * mission item and works out the fitting heroes, which the sorting, the marks and the colours then
 * read. A rebuild starts with RefreshAppointOptionData, which hides the free cards as spares, and
 * continues with one of the two list modes, which takes spares back or leaves empty cells.
 * MakeCardsInView turns cells into cards near the visible part, and OnLateUpdate repeats that
 * after scrolling. The logic's allHeros and the mission's optionheroLst are shared state: a click
 * moves a hero from one to the other.
 */
#include "social/dispatch/ui/AppointOptionUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "shell/player/Player.h"
#include "social/dispatch/CommonUtil.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/Values.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"
#include "social/dispatch/api/Windows.h"
#include "social/dispatch/ui/AppointMissionItemUI.h"
#include "social/dispatch/ui/AppointMissionUI.h"
#include "social/dispatch/ui/ChosenHeroes.h"
#include "social/dispatch/ui/MissionRewards.h"
#include "ui/ColorUtils.h"
#include "ui/core/Setters.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"

namespace game::dispatch {
namespace {

using hero::IHero;

constexpr int AllModeText = 37;
constexpr int NoFittingText = 38;
constexpr int NoRequestText = 49;
constexpr int BonusText = 88;
constexpr int FittingModeText = 300;
// The number equals NoFittingText, but this one is looked up by ShowTip and that one by
// ClientText, so the two can change independently.
constexpr int TooManyTip = 38;
constexpr int SwapBox = 52;
// Added to a fitting hero's battle value when sorting. Fitting heroes come first as long as battle
// values differ by less than this, 1073741824.
constexpr int64_t FittingBonus = int64_t{1} << 30;
constexpr const char* BelowColor = "#ff6666";
constexpr const char* AboveColor = "#4fffc3";
constexpr const char* AwayCardPath = "UI/AppointMission/CantAppointHeroHeadCard";

} // namespace

void CantAppointHeroHeadCard::Describe(Class<CantAppointHeroHeadCard>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CantAppointHeroHeadCard::heroCardRoot>();
}

void CantAppointHeroHeadCard::Init(const Ref<IHero>& hero, bool isSp) {
    ClearChildren(heroCardRoot);
    if (const Ref<HeroCard> card = hero->CreateHeadCard(heroCardRoot, resources())) {
        card->ShowBattleValueForMyCard();
        card->ShowSpecial(isSp);
    }
}

void CantAppointHeroHeadCard::Clear() {
    Destroy();
}

void AppointOptionUI::Describe(Class<AppointOptionUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&AppointOptionUI::appointHeroRootEmpty>();
    c.Field<&AppointOptionUI::appointHeroRoot>();
    c.Field<&AppointOptionUI::allHeroRoot>();
    c.Field<&AppointOptionUI::special>();
    c.Field<&AppointOptionUI::NoSpeHero>();
    c.Field<&AppointOptionUI::baseGridNode>();
    c.Field<&AppointOptionUI::specialGridNode>();
    c.Field<&AppointOptionUI::baseParent>();
    c.Field<&AppointOptionUI::specialParent>();
    c.Field<&AppointOptionUI::HasSpColor>();
    c.Field<&AppointOptionUI::heroFragmentName>();
    c.Field<&AppointOptionUI::spProbabilityTxt>();
    c.Field<&AppointOptionUI::heroFragmentNode>();
    c.Field<&AppointOptionUI::equipSpCor>();
    c.Field<&AppointOptionUI::unequipSpCor>();
    c.Field<&AppointOptionUI::hightQuestObj>();
    c.Field<&AppointOptionUI::questTimeTxt>();
    c.Field<&AppointOptionUI::changeHightQuestYBTxt>();
    c.Field<&AppointOptionUI::jyObj>();
    c.Method<&AppointOptionUI::AppointButnOnClick>();
    c.Method<&AppointOptionUI::SpecialButnOnClick>();
    c.Method<&AppointOptionUI::SendChangeHighQuest>();
    c.Method<&AppointOptionUI::BaseRewardOnClick>();
    c.Method<&AppointOptionUI::SpeRewardOnClick>();
}

// Goes through the mission item and its weak link to the window, so the result is null before
// InitInfo or once the window is gone. Callers have to check it.
Ref<AppointMissionUI> AppointOptionUI::Window() const {
    return appointMissionIemUI ? appointMissionIemUI->appontUI.Lock() : nullptr;
}

Ref<quest_ITEM> AppointOptionUI::Quest() const {
    return mission ? QuestTable::Find(mission->id()) : nullptr;
}

// Binds the panel to the item's mission. The order matters: Window() and Quest() read the two
// members set here, and the fitting lists must be filled before the refreshes below, which mark
// and sort heroes by them.
void AppointOptionUI::InitInfo(const Ref<AppointMissionItemUI>& item) {
    const Values& values = Values::Get();
    SetText(spProbabilityTxt, ClientText(BonusText, values.SpProbability));
    // Puts the hero list back to its top before the cards are made, because MakeCardsInView picks
    // cells by where they stand on the screen.
    if (allHeroRoot) {
        const Vector3 at = allHeroRoot->localPosition();
        allHeroRoot->SetLocalPosition({at.x, 0, at.z});
    }
    appointMissionIemUI = item;
    mission = item->cardData;

    const Ref<IAppointMissionClientLogic> logic = GetPlayerLogic<IAppointMissionClientLogic>();
    const Ref<quest_ITEM> quest = Quest();
    ClearChildren(baseGridNode);
    ClearChildren(specialGridNode);
    const Ref<questlv_ITEM> level = QuestlvTable::Find(mission->level());
    // Cleared even when the quest or level row is missing, so that no hero of the previous mission
    // still counts as fitting.
    speciaHeros.Clear();
    cantAppointSpeciaHeros.Clear();
    if (quest && level) {
        // Taken once per opening. A hero chosen later leaves allHeros but stays in this list,
        // which is how IsSpecial still recognises it among the chosen.
        speciaHeros = logic->GetAllSortedHeroList(logic->allHeros, mission->db->request);
        cantAppointSpeciaHeros = logic->GetAllSortedHeroList(logic->useHeros, mission->db->request);
        const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
        // A reward id below 1 means there is no such reward, and the whole area is hidden instead
        // of showing an empty grid.
        const auto showRewards = [&](int rewardId, float factor, const Ref<Node>& grids, const Ref<Node>& area) {
            SetActive(area, rewardId >= 1);
            if (rewardId >= 1)
                ShowMissionRewards(*rewards, rewardId, factor, grids);
        };
        showRewards(quest->reward1, level->normalCount, baseGridNode, baseParent);
        showRewards(quest->reward2, level->specialCount, specialGridNode, specialParent);
        ShowHeroFragment(*rewards, heroFragmentNode);
        ClearChildren(appointHeroRootEmpty);
        const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
        // One empty slot for each hero the quest takes, the same number that
        // allHeroImageButnOnClick uses as its limit.
        for (int i = 0; i < quest->players; ++i)
            heroes->CreateEmptyHeroHeadCard(appointHeroRootEmpty, resources());
    }
    RefreshAppointOptionData();
    RefreshAllHero();
    RefreshRewardProbability(false);
    if (quest)
        SetActive(hightQuestObj, quest->rarity == 0 && mission->state() == State::NoStarted);
    SetText(questTimeTxt, CommonUtil::DayClock(CommonUtil::GetMissionTime(mission->id(), mission->level())));
    SetText(changeHightQuestYBTxt, values.ChangeHightQuestCost);
    if (quest && jyObj)
        SetActive(jyObj, quest->rarity == 1);
}

// Closing the panel gives up the current choice. The item does it while it still has its card
// data; otherwise the mission reference held here is used, so the choice is dropped even if the
// item has lost its data.
void AppointOptionUI::OnDisable() {
    UIItemWidget::OnDisable();
    if (appointMissionIemUI && appointMissionIemUI->cardData) {
        appointMissionIemUI->ClearChooseData();
    } else if (mission) {
        ReturnChosenHeroes(*mission);
    }
}

// First half of a rebuild: clears the chosen cards, away cards and waiting cells, makes the chosen
// cards anew from the mission's list and sets the free cards aside. It leaves the free cards
// hidden, so a call to RefreshAllHero or RefreshSpecialHero has to follow.
void AppointOptionUI::RefreshAppointOptionData() {
    const Ref<AppointMissionUI> window = Window();
    if (window) {
        SetText(window->missionName, mission->name);
        const Ref<request_s_ITEM> request = RequestsTable::Find(mission->db->request);
        SetText(window->specialCon, request ? request->des : ClientText(NoRequestText));
    }
    RefreshHasSp();
    for (const auto& [guid, card] : DicOptionHeroCardObj)
        card->Clear();
    DicOptionHeroCardObj.Clear();
    for (const auto& [guid, card] : CantAppointHeroCardObj) {
        card->node()->SetActive(false); // out of the grid now, not at the end of the frame
        card->Clear();
    }
    CantAppointHeroCardObj.Clear();
    ClearPendingCells();
    for (const Ref<IHero>& hero : mission->optionheroLst)
        AddChosenCard(hero);
    UpdatePower();
    SpareFreeCards();
    CheckSpecialGrid(Quest());
}

// Hides the free cards and keeps them by guid, so that a rebuild can reuse them instead of
// creating each again. ListFreeHero takes back the ones it needs, and DropSpareCards clears the
// rest.
void AppointOptionUI::SpareFreeCards() {
    for (const auto& [guid, card] : DicAllHeroCardObj) {
        card->Hide();
        spareFreeCards.Set(guid, card);
    }
    DicAllHeroCardObj.Clear();
}

void AppointOptionUI::DropSpareCards() {
    for (const auto& [guid, card] : spareFreeCards)
        card->Clear();
    spareFreeCards.Clear();
}

Ref<HeroCard> AppointOptionUI::AddChosenCard(const Ref<IHero>& hero) {
    const Ref<HeroCard> card = hero->CreateHeadCard(appointHeroRoot, resources());
    if (!card)
        return nullptr;
    card->ShowBattleValueForMyCard();
    CardShowSpecial(card);
    card->ShowCloseIcon();
    // The close icon and the card itself lead to the same handler, which puts the hero back among
    // the free ones.
    card->closeIconEvent.Add<&AppointOptionUI::appointHeroImageButnOnClick>(this);
    card->onClick.Add<&AppointOptionUI::appointHeroImageButnOnClick>(this);
    DicOptionHeroCardObj.Set(hero->guid(), card);
    return card;
}

// Appends the hero to the list, as its spare card if there is one and otherwise as an empty cell
// that MakeCardsInView fills later. Callers must pass heroes in display order, since the order of
// calls becomes the order on screen.
void AppointOptionUI::ListFreeHero(const Ref<IHero>& hero) {
    const Ref<HeroCard> card = spareFreeCards.Get(hero->guid());
    // A spare whose guid matches but which shows another hero object is not reused; the hero gets
    // a new cell and DropSpareCards clears the old card.
    if (card && card->hero() == hero) {
        spareFreeCards.Remove(hero->guid());
        // Reused cards still stand in their old order. Moving each one to the end in turn lines
        // them up with the cells created between them.
        As<Component>(card)->node()->SetAsLastSibling();
        card->Show();
        ShowFreeCard(card, hero);
        return;
    }
    pendingCells.Add({.cell = Node::Create("cell", allHeroRoot), .hero = hero, .away = false});
}

void AppointOptionUI::ListAwayHero(const Ref<IHero>& hero) {
    pendingCells.Add({.cell = Node::Create("cell", allHeroRoot), .hero = hero, .away = true});
}

// Creates the card as the last child of the list; MakeCardsInView then moves it to the place of
// its cell. The click handler is added here and not in ShowFreeCard, because a reused card already
// has it.
Ref<HeroCard> AppointOptionUI::MakeFreeCard(const Ref<IHero>& hero) {
    const Ref<HeroCard> card = hero->CreateHeadCard(allHeroRoot, resources());
    if (!card)
        return nullptr;
    As<Component>(card)->node()->SetName(Format("hero{0}", hero->resID()));
    card->onClick.Add<&AppointOptionUI::allHeroImageButnOnClick>(this);
    return ShowFreeCard(card, hero);
}

Ref<HeroCard> AppointOptionUI::ShowFreeCard(const Ref<HeroCard>& card, const Ref<IHero>& hero) {
    card->ShowBattleValueForMyCard();
    CardShowSpecial(card);
    DicAllHeroCardObj.Set(hero->guid(), card);
    return card;
}

// An away hero's card gets no click handler, so it is shown but cannot be chosen.
void AppointOptionUI::MakeAwayCard(const Ref<IHero>& hero) {
    const Ref<Node> made = AddGameInstance(AwayCardPath, allHeroRoot);
    const Ref<CantAppointHeroHeadCard> card = made ? made->Get<CantAppointHeroHeadCard>() : nullptr;
    if (!card)
        return;
    card->Init(hero, CantAppointHeroIsSpecial(hero));
    CantAppointHeroCardObj.Set(hero->guid(), card);
}

// Counts free heroes with a card and those still waiting as a cell. With 12 cards and 30 cells, 5
// of them away, the result is 12 + 25 = 37.
int AppointOptionUI::ListedFreeCount() const {
    int count = DicAllHeroCardObj.Count();
    for (const PendingCell& pending : pendingCells)
        count += pending.away ? 0 : 1;
    return count;
}

void AppointOptionUI::ClearPendingCells() {
    for (const PendingCell& pending : pendingCells)
        if (pending.cell)
            pending.cell->DestroyNow();
    pendingCells.Clear();
}

namespace {

/// The lowest and the highest point of the node's rectangle on the screen.
std::pair<Vector2, Vector2> ScreenBox(const Node& node) {
    const std::array<Vector3, 4> corners = node.WorldCorners();
    // Both points start at the first corner and are widened by the others, so the order of the
    // corners does not matter.
    Vector2 low{corners[0].x, corners[0].y}, high = low;
    for (const Vector3& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low, high};
}

} // namespace

// Replaces the waiting cells in or near the view with real cards and keeps the rest waiting. A
// long hero list thus costs one light node per hero until it is scrolled to.
void AppointOptionUI::MakeCardsInView() {
    if (pendingCells.IsEmpty() || !allHeroRoot || !allHeroRoot->parent())
        return;
    // Cells listed just before have no final position yet, and the boxes measured below would be
    // wrong without this.
    SettleLayout(*allHeroRoot);
    const Ref<Node> view = allHeroRoot->parent();
    // Remembered so that OnLateUpdate repeats this work only after the list has scrolled or the
    // view has changed size.
    checkedContent = allHeroRoot->anchoredPosition();
    checkedView = view->size();
    auto [low, high] = ScreenBox(*view);
    // A line beyond each end, so that a card is there before it scrolls in.
    const auto [cellLow, cellHigh] = ScreenBox(*pendingCells[0].cell);
    const float line = cellHigh.y - cellLow.y;
    // With a view from 100 to 700 and cells 120 high, the range becomes -20 to 820. A cell
    // starting at 790 gets its card now, while one starting at 830 waits.
    low.y -= line;
    high.y += line;
    List<PendingCell> kept;
    // The loop runs over a list moved out of pendingCells, which is refilled at the end with the
    // cells that were kept.
    for (const PendingCell& pending : List<PendingCell>(std::move(pendingCells))) {
        const auto [from, to] = ScreenBox(*pending.cell);
        if (to.y < low.y || from.y > high.y || to.x < low.x || from.x > high.x) {
            kept.Add(pending);
            continue;
        }
        const int at = pending.cell->siblingIndex();
        const int before = allHeroRoot->childCount();
        if (pending.away)
            MakeAwayCard(pending.hero);
        else
            MakeFreeCard(pending.hero);
        // The new card was appended, so its index is the old child count. With 10 children and the
        // cell at 4, the card goes from 10 to 4, the cell slides to 5 and is then destroyed, and
        // the neighbours keep their places. If no card was made, the count has not grown and only
        // the cell goes.
        if (allHeroRoot->childCount() > before)
            allHeroRoot->children()[before]->SetSiblingIndex(at);
        pending.cell->DestroyNow();
    }
    pendingCells = std::move(kept);
}

void AppointOptionUI::OnLateUpdate() {
    if (!pendingCells.IsEmpty() && allHeroRoot && allHeroRoot->parent() &&
        (allHeroRoot->anchoredPosition() != checkedContent || allHeroRoot->parent()->size() != checkedView))
        MakeCardsInView();
}

// Lists free heroes first and away heroes after them. Spares are dropped once the free heroes have
// claimed theirs, and cards are made last, when the full list is in place for the layout.
void AppointOptionUI::RefreshAllHero() {
    SetText(NoSpeHero, "");
    RefreshAllSortedBattleHeroList();
    DropSpareCards();
    RefreshCantAppointHeros();
    MakeCardsInView();
    SetText(special, ClientText(AllModeText));
    isAll = true;
}

void AppointOptionUI::RefreshAllSortedBattleHeroList() {
    // A reference, so the sort reorders the logic's own list. The loop below walks a copy of it.
    HeroList& free = GetPlayerLogic<IAppointMissionClientLogic>()->allHeros;
    free.Sort([this](const Ref<IHero>& a, const Ref<IHero>& b) { return CompareHero(a, b); });
    for (const Ref<IHero>& hero : HeroList(free))
        ListFreeHero(hero);
}

void AppointOptionUI::RefreshCantAppointHeros() {
    HeroList& away = GetPlayerLogic<IAppointMissionClientLogic>()->useHeros;
    const auto key = [this](const Ref<IHero>& hero) {
        return hero->BattleValue() + (CantAppointHeroIsSpecial(hero) ? FittingBonus : 0);
    };
    // The same ranking as CompareHero, but fitting is looked up in the list for away heroes.
    away.Sort([&](const Ref<IHero>& a, const Ref<IHero>& b) { return key(a) > key(b); });
    for (const Ref<IHero>& hero : HeroList(away))
        ListAwayHero(hero);
}

// Lists only the free heroes that fit, without the away ones. It sets the notice when there are
// none but does not clear an earlier one, which is left to RefreshAllHero and
// appointHeroImageButnOnClick.
void AppointOptionUI::RefreshSpecialHero() {
    const List<Ref<IHero>> listed = RefreshSpecSortedHeroList();
    DropSpareCards();
    MakeCardsInView();
    if (listed.IsEmpty())
        SetText(NoSpeHero, ClientText(NoFittingText));
    SetText(special, ClientText(FittingModeText));
    isAll = false;
}

List<Ref<IHero>> AppointOptionUI::RefreshSpecSortedHeroList() {
    const Ref<quest_ITEM> quest = Quest();
    const Ref<IAppointMissionClientLogic> logic = GetPlayerLogic<IAppointMissionClientLogic>();
    const List<Ref<IHero>> listed = quest ? logic->GetAllSortedHeroList(logic->allHeros, quest->request) : HeroList{};
    for (const Ref<IHero>& hero : listed)
        ListFreeHero(hero);
    return listed;
}

// Switches to the other list mode. The refresh functions set isAll themselves, so it still holds
// the old mode when tested here.
void AppointOptionUI::SpecialButnOnClick() {
    RefreshAppointOptionData();
    if (isAll)
        RefreshSpecialHero();
    else
        RefreshAllHero();
}

// Rebuilds in the current mode, unlike SpecialButnOnClick, which flips it.
void AppointOptionUI::RefreshNowHero() {
    RefreshAppointOptionData();
    if (isAll)
        RefreshAllHero();
    else
        RefreshSpecialHero();
}

// Puts the higher key first. A fitting hero of 500 has the key 1073742324 and comes before a
// non-fitting one of 90000. Equal keys give false both ways, as a sort requires.
bool AppointOptionUI::CompareHero(const Ref<IHero>& a, const Ref<IHero>& b) const {
    const int64_t keyA = a->BattleValue() + (IsSpecial(a) ? FittingBonus : 0);
    const int64_t keyB = b->BattleValue() + (IsSpecial(b) ? FittingBonus : 0);
    return keyA > keyB;
}

bool AppointOptionUI::IsSpecial(const Ref<IHero>& hero) const {
    return speciaHeros.Contains(hero);
}

bool AppointOptionUI::CantAppointHeroIsSpecial(const Ref<IHero>& hero) const {
    return cantAppointSpeciaHeros.Contains(hero);
}

void AppointOptionUI::CardShowSpecial(const Ref<HeroCard>& card) {
    card->ShowSpecial(IsSpecial(card->hero()));
}

// Moves a free hero into the mission. Only this card leaves the list, so the others stay and no
// rebuild is needed.
void AppointOptionUI::allHeroImageButnOnClick(const Ref<HeroCard>& card) {
    const Ref<quest_ITEM> quest = Quest();
    if (!quest || mission->optionheroLst.Count() >= quest->players)
        return ShowTip(TooManyTip);
    const Ref<IAppointMissionClientLogic> logic = GetPlayerLogic<IAppointMissionClientLogic>();
    const Ref<IHero> hero = card->hero();
    // Removing from the free list doubles as the check: a hero that is no longer free is not added
    // to the mission.
    if (!hero || !logic->allHeros.Remove(hero))
        return;
    mission->optionheroLst.Add(hero);
    DicAllHeroCardObj.Remove(hero->guid());
    card->Clear();
    const Ref<IHero> chosen = GetPlayerLogic<hero::IHeroLogic>()->GetHero(hero->guid());
    if (!chosen)
        return MyLog::LogError("AppointOptionUI-allHeroImageButnOnClick-hero is null");
    AddChosenCard(chosen);
    // The power is summed over the chosen cards, so this has to come after AddChosenCard.
    UpdatePower();
    CheckSpecialGrid(quest);
    RefreshHasSp();
    MakeCardsInView(); // the cards after it move up a place
}

// Puts a chosen hero back. Here the list is rebuilt, because the hero is added at the end of
// allHeros and has to be sorted into its place.
void AppointOptionUI::appointHeroImageButnOnClick(const Ref<HeroCard>& card) {
    const Ref<IHero> hero = card->hero();
    if (!hero || !mission->optionheroLst.Remove(hero))
        return;
    SetText(NoSpeHero, "");
    GetPlayerLogic<IAppointMissionClientLogic>()->allHeros.Add(hero);
    // Taken out before the rebuild, which clears the cards still in this dictionary and would
    // otherwise clear this one a second time.
    DicOptionHeroCardObj.Remove(hero->guid());
    card->Clear();
    RefreshNowHero();
    UpdatePower();
    CheckSpecialGrid(Quest());
    RefreshHasSp();
}

// Shows the chosen heroes' total battle value against the mission's limit. With no power or an
// exact match, one label holds both numbers; otherwise the total, the limit and the difference go
// to three labels.
void AppointOptionUI::UpdatePower() {
    const Ref<AppointMissionUI> window = Window();
    if (!window)
        return;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    int64_t total = 0;
    for (const auto& [guid, card] : DicOptionHeroCardObj)
        if (const Ref<IHero> hero = heroes->GetHero(guid))
            total += hero->BattleValue();
    const int64_t limit = mission->battleLimit;
    SetText(window->battleLmt, "/" + MillionText::GetMillionValue(limit));
    if (total != 0 && total != limit) {
        const int64_t offset = total - limit;
        // Zero was ruled out above, so below 1 means a shortfall. A limit of 1000 gives an offset
        // of -200 for a total of 800 and 200 for 1200, and only the second gets the plus sign from
        // the opening text.
        const char* color = offset < 1 ? BelowColor : AboveColor;
        SetText(window->nowbattleLmt, ColorUtils::GetColorContent(MillionText::GetMillionValue(total), color));
        const std::string opening = total < limit ? "（" : "（+";
        SetText(window->offsetbattleLmt,
                ColorUtils::GetColorContent(opening + MillionText::GetMillionValue(offset) + "）", color));
        return;
    }
    SetText(window->battleLmt, Format("{0}/{1}", total, MillionText::GetMillionValue(limit)));
    SetText(window->nowbattleLmt, "");
    SetText(window->offsetbattleLmt, "");
}

// One fitting hero among the chosen is enough to colour the requirement and to count in the
// fragment chance.
void AppointOptionUI::RefreshHasSp() {
    bool hasSp = false;
    for (const Ref<IHero>& hero : mission->optionheroLst)
        hasSp = hasSp || IsSpecial(hero);
    if (const Ref<AppointMissionUI> window = Window())
        SetColor(window->specialCon, hasSp ? HasSpColor : window->NotHasSpColor);
    RefreshRewardProbability(hasSp);
}

void AppointOptionUI::BaseRewardOnClick() {
    if (const Ref<quest_ITEM> quest = Quest())
        UIMgr::singleton()->Open(RewardTipsName, quest->reward1);
}

void AppointOptionUI::SpeRewardOnClick() {
    if (const Ref<quest_ITEM> quest = Quest())
        UIMgr::singleton()->Open(RewardTipsName, quest->reward2);
}

void AppointOptionUI::RefreshRewardProbability(bool hasSp) {
    const Values& values = Values::Get();
    SetText(heroFragmentName, Format("+{0}%", FragmentChance(values.RewardProbability, mission->optionheroLst.Count(),
                                                             values.SpProbability, hasSp)));
}

// Judges the chosen heroes as a group through the logic's CheckSpecial, whereas RefreshHasSp looks
// for a single fitting hero.
void AppointOptionUI::CheckSpecialGrid(const Ref<quest_ITEM>& quest) {
    List<Guid> chosen;
    for (const Ref<IHero>& hero : mission->optionheroLst)
        chosen.Add(hero->guid());
    const bool met = GetPlayerLogic<IAppointMissionClientLogic>()->CheckSpecial(chosen, quest);
    SetColor(heroFragmentName, met ? equipSpCor : unequipSpCor);
    SetActive(spProbabilityTxt, met);
}

Ref<appointment::AppointData> AppointOptionUI::CreateAppointData() const {
    const auto appointData = New<appointment::AppointData>();
    appointData->appointMissionGuid = mission->guid();
    appointData->heroGuiIdLst = GetHeroGuiIdLst();
    return appointData;
}

// The ids come from the chosen cards' dictionary, not from the mission's list, so what is sent is
// what the panel shows.
List<Guid> AppointOptionUI::GetHeroGuiIdLst() const {
    List<Guid> ids;
    for (const auto& [guid, card] : DicOptionHeroCardObj)
        ids.Add(guid);
    return ids;
}

void AppointOptionUI::AppointButnOnClick() {
    if (mission)
        GetPlayerLogic<IAppointMissionClientLogic>()->RequestAppointMission(CreateAppointData());
}

Task<> AppointOptionUI::SendChangeHighQuest() {
    if (!mission)
        co_return;
    // Copied before the wait, since the panel may be bound to another mission by the time the
    // player answers.
    const Guid guid = mission->guid();
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(
        SwapBox, true, std::to_string(Values::Get().ChangeHightQuestCost));
    // The request is sent only after a yes; with no box or a refusal nothing happens.
    if (box && co_await box->Answer())
        co_await GetPlayerLogic<IAppointMissionClientLogic>()->SendChangeHighQuest(guid);
}

} // namespace game::dispatch
