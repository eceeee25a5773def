/*
 * Lets the player choose heroes for a team from a list of head cards. cardDic owns one card per
 * hero guid; the filters copy the matching ones into nowShowCards, and ShowCards sorts that list
 * if asked and hands it to CardTarget. State lives in flags on the cards, so methods change the
 * flags first and redraw afterwards. Taps move a single highlight, HighLightCard, and report it
 * through CardHighLightAction, while HeroUp and HeroBack keep cardWorkedList in step with the
 * team. Fetter icons are worked out against up to three front heroes supplied by the GetFrontHero
 * callback.
 */
#include "battle/rules/BattlePublic.h"
#include "battle/team/Tables.h"
#include "battle/team/Team.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/TeamSkillItemUI.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Routine.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/items/ObjSwitchItem.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

namespace game::team {

namespace {

constexpr int HeroCountText = 423; // {0} heroes
constexpr int DispatchedTip = 357;
// Inclusive upper bound on the row ids that OnCreate takes into CanBackHeros.
constexpr int LastHeroTemplate = 1999;
constexpr const char* FilterOff = "UI/Dynamic/Public/team_shaixuan1";
constexpr const char* FilterOn = "UI/Dynamic/Public/team_shaixuan2";
constexpr const char* FetterSwitchOn = "UI/Dynamic/Team/btnhuawen_lianjiexuanzhong";
constexpr const char* FetterSwitchOff = "UI/Dynamic/Team/btnhuawen_lianjie";

// A card without a hero counts as 0, which puts it behind heroes of positive value in the
// descending sort.
int64_t BattleValueOf(const OwnHerosForTeamUI::Card& card) {
    return card && card->hero ? card->hero->BattleValue() : 0;
}

int TemplateOf(const OwnHerosForTeamUI::Card& card) {
    return card && card->hero ? card->hero->resID() : 0;
}

/// The icons of the fetters that the back hero forms, in list order.
List<std::string> Icons(const Ref<battle::TeamSkillData>& data) {
    List<std::string> icons;
    if (!data)
        return icons;
    // Ids without a table row are skipped, so the result can be shorter than skillIDs.
    for (const int id : data->skillIDs)
        if (const Ref<Fetters_ITEM> row = Fetters_Table::Find(id))
            icons.Add(row->icon);
    return icons;
}

} // namespace

void OwnHerosForTeamUI::Describe(Class<OwnHerosForTeamUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OwnHerosForTeamUI::CardTarget>();
    c.Field<&OwnHerosForTeamUI::listShowTween>();
    c.Field<&OwnHerosForTeamUI::filterBtns>();
    c.Field<&OwnHerosForTeamUI::lianXieFilterBtns>();
    c.Field<&OwnHerosForTeamUI::mask>();
    c.Field<&OwnHerosForTeamUI::heroCount>();
    c.Field<&OwnHerosForTeamUI::JiBanMsgRoot>();
    c.Field<&OwnHerosForTeamUI::JiBanItemParent>();
    c.Field<&OwnHerosForTeamUI::LianXieRoot>();
    c.Field<&OwnHerosForTeamUI::LianXieSwitchImg>();
    c.Field<&OwnHerosForTeamUI::LianXieSwitchTxt>();
    c.Field<&OwnHerosForTeamUI::LianXieSwitchTxt2>();
    c.Method<&OwnHerosForTeamUI::OpenOrCloseFilterList>();
    c.Method<&OwnHerosForTeamUI::OnMaskClick>();
    c.Method<&OwnHerosForTeamUI::SwitchCardLianXieState>();
    c.Method<&OwnHerosForTeamUI::OpenLianXieForm>();
    c.Method<&OwnHerosForTeamUI::HideLianXie>();
    c.Method<&OwnHerosForTeamUI::MoveCards>();
    c.Method<&OwnHerosForTeamUI::FilterByStar>();
    c.Method<&OwnHerosForTeamUI::FilterByQuality>();
}

void OwnHerosForTeamUI::OnCreate() {
    UIItemWidget::OnCreate();
    SetActive(mask, false);
    SetActive(JiBanMsgRoot, false);
    ClearFilterBtn();
    const Ref<ITeamLogic> logic = GetPlayerLogic<ITeamLogic>();
    if (const Ref<HeroTable> heroes = HeroTable::singleton())
        for (const Ref<hero_ITEM>& row : heroes->items())
            if (row->id <= LastHeroTemplate && row->position != static_cast<int>(TeamPosition::Front))
                CanBackHeros.Add(logic->GetTeamHeroData(row->id));
    for (const Ref<Node>& button : lianXieFilterBtns)
        if (button)
            FilterBtnsPosDic.Add({button, button->localPosition()});
    if (!lianXieFilterBtns.IsEmpty())
        selectLianXieFilterBth = lianXieFilterBtns.First();
}

void OwnHerosForTeamUI::ReInitFilterBtnsPos() {
    for (const auto& [button, position] : FilterBtnsPosDic)
        if (button)
            button->SetLocalPosition(position);
}

// Reads only the last character of the node's name: a name ending in 3 gives 3, one ending in 12
// gives 2, and one with no digit at the end, or a null node, gives -1.
int OwnHerosForTeamUI::LastDigit(const Ref<Node>& node) {
    const std::string& name = node ? node->name() : std::string();
    // The cast matters because isdigit is undefined for negative char values, which non-ASCII
    // names can contain.
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : -1;
}

// Cards.

void OwnHerosForTeamUI::ShowAllMyHeroCard(const List<Ref<hero::IHero>>& list, const List<int>& chuZheng,
                                          const List<int>& SpecialHeros, bool order) {
    // Stored before the cards are built, since OrderByType at the end reads it to decide whether
    // to sort.
    isOrder = order;
    for (const Ref<hero::IHero>& hero : list) {
        if (!hero)
            continue;
        const auto card = New<hero_widgets::HeroHeadData>();
        card->hero = hero;
        card->ChuZhengZhong = chuZheng.Contains(hero->resID());
        card->canClickToPortity = false;
        card->canPressToPortity = true;
        card->isShowBattleValue = true;
        card->IsShowPosition = true;
        card->isShowLevel = true;
        // HP is shown only when _myPros holds values, so _myPros has to be filled before this
        // call; the dead mark and the copied values come from it too.
        card->isShowHp = !_myPros.IsEmpty();
        card->isDead = IsHeroDead(hero->guid());
        card->isSpecial = IsHeroSpecial(SpecialHeros, hero);
        card->lowHpEffPos = Vector3{0, 5, 0};
        if (const ProValues* pros = _myPros.Find(hero->guid()))
            card->pros = *pros;
        card->clickEvent.Add(this, [this](const Ref<hero_widgets::IHeroHeadCard>& tapped) { OnHeadCardClick(tapped); });
        card->heroGrowUpClose.Add(
            this, [this](const Ref<hero_widgets::IHeroHeadCard>& closed) { HeroGrowUpUiClose(closed); });
        // Keyed by guid, so a hero listed again gets a fresh card in place of the old one.
        cardDic.Set(hero->guid(), card);
    }
    chuZhengList = chuZheng;
    SetText(heroCount, ClientText(HeroCountText, list.Count()));
    OrderByType(currentOrderType);
}

OwnHerosForTeamUI::Card OwnHerosForTeamUI::FindCard(Guid guid) const {
    const Card* found = cardDic.Find(guid);
    return found ? *found : nullptr;
}

bool OwnHerosForTeamUI::IsHeroDead(Guid guid) const {
    const ProValues* pros = _myPros.Find(guid);
    const double* hp = pros ? pros->Find(battle::ProType::HP_Current) : nullptr;
    // A hero with no recorded HP is treated as alive.
    return hp && *hp == 0;
}

bool OwnHerosForTeamUI::IsHeroSpecial(const List<int>& SpecialHeros, const Ref<hero::IHero>& hero) {
    return hero && SpecialHeros.Contains(hero->resID());
}

List<Ref<hero::IHero>> OwnHerosForTeamUI::FightHeros() const {
    List<Ref<hero::IHero>> heroes;
    for (const Card& card : cardWorkedList)
        heroes.Add(card->hero);
    return heroes;
}

// Order and filters.

void OwnHerosForTeamUI::Order(int value) {
    // Brings every card back and replays the list tween before the value is examined, so this
    // happens even for a value that is then rejected.
    ShowAll();
    OrderType type = currentOrderType;
    switch (value) {
    // -1 keeps the current order type and only resets the filters.
    case -1:
        break;
    case 0:
        type = OrderType::Level;
        break;
    case 1:
        type = OrderType::Star;
        break;
    case 2:
        type = OrderType::Quality;
        break;
    case 3:
        type = OrderType::battleValue;
        break;
    default:
        MyLog::LogError("TeamClient-TeamEditorUI:Order:not exisit the values;value:{0}", value);
        return;
    }
    // All cards show again, so the chosen job goes back to the first button.
    NowJob = 0;
    ClearFilterBtn();
    // ClearFilterBtn fills the selection only when it is null, so an earlier choice must be
    // replaced explicitly.
    selectFilterBth = filterBtns.IsEmpty() ? nullptr : filterBtns.First();
    OrderByType(type);
}

void OwnHerosForTeamUI::OrderByType(OrderType type) {
    currentOrderType = type;
    // Rebuilt from cardDic, which also undoes a filter that was in force.
    nowShowCards.Clear();
    for (const auto& [guid, card] : cardDic)
        nowShowCards.Add(card);
    if (isOrder)
        nowShowCards.Sort([](const Card& a, const Card& b) { return BattleValueOf(a) > BattleValueOf(b); });
    ShowCards(true);
}

// Redraws the list from nowShowCards. Pass true for resetPos when the set of cards has changed,
// and false when only flags on them have.
void OwnHerosForTeamUI::ShowCards(bool resetPos) {
    if (isOrder)
        nowShowCards.Sort([](const Card& a, const Card& b) {
            const int64_t va = BattleValueOf(a);
            const int64_t vb = BattleValueOf(b);
            // Higher battle value first, then the higher template id, so equal values keep a
            // stable order: (500, id 12), (700, id 5), (500, id 30) become 700, then id 30, then
            // id 12.
            return va != vb ? va > vb : TemplateOf(a) > TemplateOf(b);
        });
    if (CardTarget)
        CardTarget->SetData(nowShowCards, resetPos);
}

// Filters from the full cardDic and not from the cards now shown, so one filter replaces another
// instead of narrowing it.
void OwnHerosForTeamUI::ShowFiltered(const std::function<bool(const Card&)>& keep, bool replay) {
    // The tween is off while the data changes and on again afterwards, which makes it play for the
    // new cards.
    if (replay && listShowTween)
        listShowTween->SetEnabled(false);
    nowShowCards.Clear();
    for (const auto& [guid, card] : cardDic)
        if (keep(card))
            nowShowCards.Add(card);
    ShowCards(true);
    if (replay && listShowTween)
        listShowTween->SetEnabled(true);
}

void OwnHerosForTeamUI::ShowAll() {
    ShowFiltered([](const Card&) { return true; }, true);
}

void OwnHerosForTeamUI::FilterByJob(int filterId) {
    NowJob = filterId;
    ShowFiltered(
        [filterId](const Card& card) {
            const int job = card->hero ? card->hero->job() : 0;
            // Filter 1 accepts jobs 1 and 6, whereas filter 6 accepts job 6 alone.
            return job == filterId || (filterId == 1 && job == 6);
        },
        true);
}

// Leaves NowJob alone and skips the tween, as FilterByQuality does.
void OwnHerosForTeamUI::FilterByStar(int starColor) {
    ShowFiltered(
        [starColor](const Card& card) { return card->hero && static_cast<int>(card->hero->starType()) == starColor; },
        false);
}

void OwnHerosForTeamUI::FilterByQuality(int quality) {
    ShowFiltered([quality](const Card& card) { return card->hero && card->hero->quality() == quality; }, false);
}

void OwnHerosForTeamUI::SetFilterLook(const Ref<ObjSwitchItem>& button, bool selected) {
    // Accepting null matters because selectFilterBth may be empty and a clicked node may have no
    // ObjSwitchItem.
    if (!button)
        return;
    if (const Ref<Image> image = button->node()->Get<Image>())
        SetPicture(image, selected ? FilterOn : FilterOff);
    if (selected)
        button->SwitchToObj2();
    else
        button->SwitchToObj1();
}

// Returns the buttons to their closed state: the first is selected and visible, the others are
// hidden.
void OwnHerosForTeamUI::ClearFilterBtn() {
    for (int i = 0; i < filterBtns.Count(); ++i) {
        const Ref<ObjSwitchItem>& button = filterBtns[i];
        if (!button)
            continue;
        // Moving each one to the end in turn leaves the siblings in the order of filterBtns,
        // whatever the last choice had changed.
        button->node()->SetAsLastSibling();
        SetFilterLook(button, i == 0);
        button->node()->SetActive(i == 0);
    }
    if (!selectFilterBth && !filterBtns.IsEmpty())
        selectFilterBth = filterBtns.First();
}

// Works as a toggle: the first click unfolds the buttons, and the next one takes the clicked
// button as the choice and folds the rest away.
void OwnHerosForTeamUI::OpenOrCloseFilterList(const Ref<Node>& clickObj) {
    if (filterBtns.IsEmpty() || !clickObj)
        return;
    const Ref<ObjSwitchItem> clicked = clickObj->Get<ObjSwitchItem>();
    // The old selection loses its look before it is overwritten; when the same button is clicked,
    // the next lines select it again.
    SetFilterLook(selectFilterBth, false);
    selectFilterBth = clicked;
    SetFilterLook(clicked, true);
    if (!isFilterListOpen) {
        SetActive(mask, true);
        for (const Ref<ObjSwitchItem>& button : filterBtns)
            if (button)
                button->node()->SetActive(true);
        SwitchFilterState(true, true);
        return;
    }
    SetActive(mask, false);
    for (const Ref<ObjSwitchItem>& button : filterBtns) {
        if (!button)
            continue;
        button->node()->SetAsLastSibling();
        if (button != clicked) {
            button->node()->SetActive(false);
            SetFilterLook(button, false);
        }
    }
    // The chosen button leads and the rest keep their order: choosing C from A, B, C, D gives C,
    // A, B, D.
    clickObj->SetAsFirstSibling();
    const int id = LastDigit(clickObj);
    // Closing on the job already shown skips the rebuild, and a button without a digit in its name
    // filters nothing.
    if (id >= 0 && id != NowJob) {
        if (id == 0) {
            NowJob = 0;
            ShowAll();
        } else {
            FilterByJob(id);
        }
        // Icons are worked out only for the cards on show, so cards brought in by the new filter
        // need them now.
        if (GetFrontHero)
            UpdateCardJiBanIconShow(GetFrontHero(0), GetFrontHero(1), GetFrontHero(2));
    }
    SwitchFilterState(false, true);
}

void OwnHerosForTeamUI::SwitchFilterState(bool ret, bool isFilter) {
    if (isFilter)
        isFilterListOpen = ret;
}

void OwnHerosForTeamUI::OnMaskClick() {
    StartRoutine(CloseAfterFrame());
}

Routine OwnHerosForTeamUI::CloseAfterFrame() {
    co_await NextFrame();
    // Tested after the wait because the list may have been closed meanwhile, and the toggle would
    // then open it again.
    if (isFilterListOpen && selectFilterBth)
        OpenOrCloseFilterList(selectFilterBth->node());
}

// The team.

void OwnHerosForTeamUI::InitFightState(const List<Guid>& fightHeros) {
    cardWorkedList.Clear();
    // All flags are reset first, so heroes that have left the team do not keep theirs.
    for (const auto& [guid, card] : cardDic)
        card->isInFightState = false;
    for (const Guid& guid : fightHeros)
        if (const Card card = FindCard(guid)) {
            cardWorkedList.Add(card);
            card->isInFightState = true;
        }
    ShowCards(false);
}

// Marks the hero as placed. An empty guid is refused without a message, an unknown one with an
// error.
bool OwnHerosForTeamUI::HeroUp(Guid heroGuid) {
    if (heroGuid == Guid{})
        return false;
    const Card card = FindCard(heroGuid);
    if (!card) {
        MyLog::LogError("OwnHerosForTeamUI not have the card:{0}", heroGuid);
        return false;
    }
    card->isInFightState = true;
    cardWorkedList.Add(card);
    // A hero who has been placed is no longer a candidate, so its highlight goes too. The event is
    // raised before HighLightCard is cleared, so listeners can still read the card from it.
    if (card == HighLightCard) {
        card->isHighLight = false;
        CardHighLightAction.Raise(false, TemplateOf(card));
        HighLightCard = nullptr;
    }
    ShowCards(false);
    return true;
}

bool OwnHerosForTeamUI::HeroBack(Guid heroGuid) {
    const Card card = FindCard(heroGuid);
    if (!card) {
        MyLog::LogError("OwnHerosForTeamUI not have the card:{0}", heroGuid);
        return false;
    }
    cardWorkedList.Remove(card);
    card->isInFightState = false;
    ShowCards(false);
    return true;
}

void OwnHerosForTeamUI::RemoveCard(Guid cardID) {
    const Card card = FindCard(cardID);
    if (!card)
        return;
    cardDic.Remove(cardID);
    // ShowCards draws nowShowCards as it stands, so removing the card from cardDic alone would
    // leave it on screen.
    nowShowCards.Remove(card);
    ShowCards(true);
}

// Taps.

void OwnHerosForTeamUI::OnHeadCardClick(const Ref<hero_widgets::IHeroHeadCard>& headCard) {
    // With the filter list open, a tap on a card only closes that list.
    if (isFilterListOpen) {
        OnMaskClick();
        return;
    }
    const Ref<hero::IHero> hero = headCard ? headCard->hero() : nullptr;
    if (!hero)
        return;
    // Dispatched heroes are matched by template id, while heroes already placed are matched by
    // guid below.
    if (chuZhengList.Contains(hero->resID())) {
        ShowTip(DispatchedTip);
        return;
    }
    for (const Card& placed : cardWorkedList)
        if (placed->hero && placed->hero->guid() == hero->guid())
            return;
    const Card card = FindCard(hero->guid());
    if (!card)
        return;
    // A second tap on the highlighted card switches it off.
    if (card == HighLightCard) {
        card->isHighLight = false;
        ShowCards(false);
        CardHighLightAction.Raise(false, hero->resID());
        HighLightCard = nullptr;
        return;
    }
    // The old card is cleared before the new one is set, so at most one card carries the
    // highlight.
    if (HighLightCard)
        HighLightCard->isHighLight = false;
    card->isHighLight = true;
    HighLightCard = card;
    ShowCards(false);
    CardHighLightAction.Raise(true, hero->resID());
}

// Drops the highlight without raising CardHighLightAction; a caller that needs listeners told must
// do so itself.
void OwnHerosForTeamUI::HighLightCard_Off() {
    if (HighLightCard)
        HighLightCard->isHighLight = false;
    HighLightCard = nullptr;
    ShowCards(false);
}

void OwnHerosForTeamUI::HeroGrowUpUiClose(const Ref<hero_widgets::IHeroHeadCard>&) {
    if (HeroGrowUpCloseCallBack)
        HeroGrowUpCloseCallBack();
    // Redrawn after the callback, so changes it makes to the cards are shown.
    ShowCards(false);
}

// Fetters.

void OwnHerosForTeamUI::UpdateCardJiBanIconShow(int frontHeroID, int midHeroID, int backHeroID) {
    const int fronts[] = {frontHeroID, midHeroID, backHeroID};
    Dict<int, Ref<battle::TeamSkillData>> rows[3];
    const Ref<ITeamLogic> logic = GetPlayerLogic<ITeamLogic>();
    const Ref<Fetters_Table> fetters = Fetters_Table::singleton();
    for (int r = 0; r < 3; ++r)
        if (fronts[r] >= 1 && fetters)
            rows[r] = battle::BattlePublic::GetHeroFetterSkillDatas(logic->GetTeamHeroData(fronts[r]), CanBackHeros,
                                                                    fetters->skillIDs);
    for (const Card& card : nowShowCards) {
        card->IsSimpleLianXie = IsSimpleLianXie;
        card->NowTeamIndex = nowTeamIndex;
        List<std::string>* icons[] = {&card->skillIcons_1, &card->skillIcons_2, &card->skillIcons_3};
        // All three rows are rewritten each time: with ids (7, 0, 0) the first is looked up and
        // the other two are emptied, so no icons remain from an earlier line-up.
        for (int r = 0; r < 3; ++r) {
            const Ref<battle::TeamSkillData>* entry = fronts[r] >= 1 ? rows[r].Find(TemplateOf(card)) : nullptr;
            *icons[r] = entry && *entry ? Icons(*entry) : List<std::string>{};
        }
    }
    ShowCards(false);
}

void OwnHerosForTeamUI::SwitchCardLianXieState() {
    // Flipped first, because OpenCardLianXieShow returns at once while the flag is false.
    IsLianXieShow = !IsLianXieShow;
    SetPicture(LianXieSwitchImg, IsLianXieShow ? FetterSwitchOn : FetterSwitchOff);
    SetActive(LianXieSwitchTxt, IsLianXieShow);
    SetActive(LianXieSwitchTxt2, !IsLianXieShow);
    if (IsLianXieShow) {
        OpenCardLianXieShow();
        ShowJiBanMsg();
    } else {
        CloseCardLianXieShow();
        HideJiBanMsg();
    }
    OnLianXieShowStateChange.Raise(IsLianXieShow);
}

void OwnHerosForTeamUI::OpenCardLianXieShow() {
    if (!IsLianXieShow)
        return;
    // Set on every card and not just the visible ones, so cards brought in by a later filter
    // already have it.
    for (const auto& [guid, card] : cardDic)
        card->IsShowLianXie = true;
    // The redraw comes with this call, which ends in ShowCards.
    if (GetFrontHero)
        UpdateCardJiBanIconShow(GetFrontHero(0), GetFrontHero(1), GetFrontHero(2));
}

void OwnHerosForTeamUI::CloseCardLianXieShow() {
    for (const auto& [guid, card] : cardDic) {
        card->IsShowLianXie = false;
        card->IsShowPosition = true;
    }
    ShowCards(false);
}

void OwnHerosForTeamUI::ShowJiBanMsg() {
    SetActive(JiBanMsgRoot, true);
    if (!isInit || !JiBanItemParent)
        return;
    // isInit means the items are still to be built. It is cleared only on success, so a failed
    // attempt is repeated the next time the panel is shown.
    if (TeamSkillItemUI::AddEveryFetter(*this, JiBanItemParent))
        isInit = false;
}

void OwnHerosForTeamUI::HideJiBanMsg() {
    SetActive(JiBanMsgRoot, false);
}

void OwnHerosForTeamUI::HideLianXie() {
    SetActive(LianXieRoot, false);
}

void OwnHerosForTeamUI::OpenLianXieForm() {
    UIMgr::singleton()->OpenAsync(Team_ConnectionformUIName);
}

// Only stores the values; the cards receive them at the next UpdateCardJiBanIconShow.
void OwnHerosForTeamUI::SetSimpleLianXie(int nowTeam) {
    IsSimpleLianXie = true;
    nowTeamIndex = nowTeam;
}

void OwnHerosForTeamUI::SetLockPos(const List<int>& lockTeams) {
    LockTeam = lockTeams;
    if (lockTeams.IsEmpty())
        return;
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    for (const Ref<Node>& button : lianXieFilterBtns)
        if (button && lockTeams.Contains(LastDigit(button)) && !lockBtns.Contains(button)) {
            lockBtns.Add(button);
            if (effects)
                effects->ShowGray(button, true);
        }
    for (const Ref<Node>& button : lockBtns) {
        const bool wasActive = button->active();
        // Each button is switched on just while the grey is applied and then returned to its
        // former state, so hidden ones stay hidden.
        button->SetActive(true);
        if (effects)
            effects->ShowGray(button, true);
        button->SetActive(wasActive);
    }
}

void OwnHerosForTeamUI::MoveCards(bool) {
    // -1 means not measured yet; once the cell width is known, later calls do nothing.
    if (CardWight != -1)
        return;
    // Without cards or a list CardWight stays at -1, so a later call can try again.
    if (nowShowCards.IsEmpty() || !CardTarget) {
        MyLog::Log("not have card");
        return;
    }
    CardWight = CardTarget->cellSize().x;
}

} // namespace game::team
