/*
 * Shows the personality window: heroes with up to three slots each, the list of personalities, and
 * the sorting and filtering of the heroes. GodGridUI builds one entry object per row, and the loop
 * lists hand these to HeroGridItem and PersonalityItem. Clicks open the detail window or send a
 * request through IGodGridLogic; the widgets redraw later, when the logic raises its events, which
 * they follow between OnEnable and OnDisable. Personality entries are shared by window and
 * widgets, so a state written to an entry outlasts the widget that shows it.
 */
#include "heroes/personality/ui/GodGridUI.h"

#include "base/Parse.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/ISimpleHeroHeadCard.h"
#include "heroes/personality/Tables.h"
#include "heroes/personality/Values.h"
#include "heroes/personality/api/IGodGridLogic.h"
#include "heroes/personality/ui/PersonalityTip.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffect.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/numbers/BattleChangeUI.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>

namespace game::personality {
namespace {

using Currency = money::MoneyEnum::TypeEnum;

constexpr int TitleText = 808;
constexpr int HelpMessage = 1317;
// The position in this array is the sort type, because the dropdown's index goes straight into
// selectSortType: 0 sorts by battle value, 1 by level, 2 by stars, 3 by quality. Reordering the
// texts without SortHero would put a wrong label on a sort.
constexpr int SortTexts[] = {315, 317, 318, 307};
constexpr int Slot3Tip = 1329;
constexpr int Slot2Tip = 1330;
constexpr int CountdownDays = 4128, CountdownHours = 4129, CountdownMinutes = 4130;
constexpr float DimAlpha = 160.0f / 255.0f;

void LoadIcon(const Ref<Image>& image, const personality_ITEM& row) {
    if (image)
        UIResourceMgr::singleton()->LoadImg(image, row.icon, row.tv);
}

// Sets the whole colour, not just the alpha, so a tint given elsewhere is replaced by white. A
// dimmed image ends at 160/255, about 0.63.
void Dim(const Ref<Image>& image, bool dim) {
    if (image)
        SetColor(image, Color{1, 1, 1, dim ? DimAlpha : 1});
}

struct DHMS {
    int days, hours, minutes, seconds;
};

// Each remainder strips the larger units first. 93784 seconds give 1 day with 7384 left, then 2
// hours with 184 left, then 3 minutes and 4 seconds.
DHMS Split(int64_t left) {
    return {static_cast<int>(left / 86400), static_cast<int>(left % 86400 / 3600), static_cast<int>(left % 3600 / 60),
            static_cast<int>(left % 60)};
}

int64_t SecondsLeft(DateTime start, int unlockTime) {
    const double left = (start.AddSeconds(unlockTime) - TimeMgr::singleton()->Now()).totalSeconds();
    return std::max<int64_t>(0, static_cast<int64_t>(left));
}

} // namespace

// A slot.

void PersonalitySlotItem::Describe(Class<PersonalitySlotItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PersonalitySlotItem::iconImage>();
    c.Field<&PersonalitySlotItem::lockObj>();
    c.Field<&PersonalitySlotItem::equipObj>();
    c.Field<&PersonalitySlotItem::unEquipObj>();
    c.Field<&PersonalitySlotItem::equipEffect>();
    c.Field<&PersonalitySlotItem::equipIconImage>();
    c.Method<&PersonalitySlotItem::OnClickLockBtn>();
    c.Method<&PersonalitySlotItem::OnClickEquipBtn>();
    c.Method<&PersonalitySlotItem::OnClickUnEquipBtn>();
}

// Each Add here has its RemoveAll in OnDisable. A handler added without that counterpart would be
// registered again at the next enable and run twice.
void PersonalitySlotItem::OnEnable() {
    const Ref<IGodGridLogic> logic = GetPlayerLogic<IGodGridLogic>();
    logic->OnOpenEquipStateEvent.Add<&PersonalitySlotItem::OnOpenEquipState>(this);
    logic->OnCloseEquipStateEvent.Add<&PersonalitySlotItem::OnCloseEquipState>(this);
    logic->OnEquipPersonalitySuccessEvent.Add<&PersonalitySlotItem::OnEquipPersonalitySuccess>(this);
    logic->OnUnEquipPersonalitySuccessEvent.Add<&PersonalitySlotItem::OnUnEquipPersonalitySuccess>(this);
}

void PersonalitySlotItem::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IGodGridLogic> logic = FindPlayerLogic<IGodGridLogic>()) {
        logic->OnOpenEquipStateEvent.RemoveAll(this);
        logic->OnCloseEquipStateEvent.RemoveAll(this);
        logic->OnEquipPersonalitySuccessEvent.RemoveAll(this);
        logic->OnUnEquipPersonalitySuccessEvent.RemoveAll(this);
    }
}

// A missing hero, or one without a saved record, counts as quality 0. The slot dictionary has keys
// 3 to 5 only, so such a slot is drawn locked.
void PersonalitySlotItem::SetData(const Ref<hero::IHero>& hero, int slot, int personalityID) {
    Init(hero ? hero->resID() : 0, hero && hero->dbHero() ? hero->dbHero()->quality : 0, slot, personalityID);
}

void PersonalitySlotItem::Init(int hero, int quality, int slot, int personalityID) {
    // These three come first, because the lock test and OnOpenEquipState below read them.
    heroID = hero;
    heroQuality = quality;
    pos = slot;
    SetActive(equipObj, false);
    SetActive(lockObj, !Values::IsPersonalitySlotUnlock(heroQuality, pos));
    RefreshPersonalityID(personalityID);
    // A slot filled while the equip state is already open has missed the opening event, so it
    // catches up here. This must follow RefreshPersonalityID, which shows the remove button of a
    // filled slot; OnOpenEquipState hides it again where the offered personality fits.
    if (const int offered = GetPlayerLogic<IGodGridLogic>()->UIPersonalityID; offered > 0)
        OnOpenEquipState(offered);
}

void PersonalitySlotItem::RefreshPersonalityID(int personalityID) {
    equipedPersonalityID = personalityID;
    // An id of 0 or less stands for an empty slot; callers in this file pass -1.
    const bool worn = personalityID > 0;
    SetActive(iconImage, worn);
    SetActive(equipIconImage, worn);
    SetActive(unEquipObj, worn);
    if (!worn)
        return;
    const Ref<personality_ITEM> row = personality_Table::Find(personalityID);
    if (!row) {
        MyLog::LogError("PersonalitySlotItem RefreshIcon personality_ITEM==null, id:{0}", personalityID);
        return;
    }
    LoadIcon(iconImage, *row);
    LoadIcon(equipIconImage, *row);
}

// Turns the slot into a target when two tests pass: the hero's quality opens this position, and
// the position takes the personality's quality. A slot that fails either one keeps its present
// look.
void PersonalitySlotItem::OnOpenEquipState(int personalityID) {
    if (!Values::IsPersonalitySlotUnlock(heroQuality, pos))
        return;
    const Ref<personality_ITEM> row = personality_Table::Find(personalityID);
    if (!row) {
        MyLog::LogError("PersonalitySlotItem OnOpenEquipState personality_ITEM==null, id:{0}", personalityID);
        return;
    }
    if (Values::CanEquipPersonalityToSlot(pos, row->quality)) {
        willEquipPersonalityID = personalityID;
        // The two buttons trade places on filled slots as well, so a worn personality can be
        // replaced directly. OnCloseEquipState swaps them back.
        SetActive(equipObj, true);
        SetActive(unEquipObj, false);
    }
}

void PersonalitySlotItem::OnCloseEquipState() {
    SetActive(equipObj, false);
    // The remove button returns only where something is worn; an empty slot shows neither button.
    SetActive(unEquipObj, equipedPersonalityID > 0);
}

// Positions 2 and 3 have their own explanation; a locked slot at another position shows no tip.
void PersonalitySlotItem::OnClickLockBtn() {
    if (pos == 3)
        ShowTip(Slot3Tip);
    else if (pos == 2)
        ShowTip(Slot2Tip);
}

// Only sends the request and does not wait for it. The slot changes its icon when
// OnEquipPersonalitySuccess arrives, so a refused request leaves the display as it was.
void PersonalitySlotItem::OnClickEquipBtn() {
    if (willEquipPersonalityID > 0)
        GetPlayerLogic<IGodGridLogic>()->RequestEquipPersonality(heroID, pos, willEquipPersonalityID);
}

// Despite its name it removes nothing: it opens the detail window for the worn personality. It
// passes false where the click in the personality list passes true.
Task<> PersonalitySlotItem::OnClickUnEquipBtn() {
    if (equipedPersonalityID < 1)
        co_return;
    // Copied before the wait, because an equip event may change equipedPersonalityID while the
    // window is opening.
    const int shown = equipedPersonalityID;
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(PersonalityTipName);
    if (const auto tip = As<PersonalityTip>(view))
        tip->SetData(shown, false);
}

// Every enabled slot receives this event. The target slot takes the personality, and another slot
// that still shows it is emptied, since a personality is worn in one place. If personality 7 moves
// from hero A's slot 1 to hero B's slot 2, B's slot draws 7 and A's slot gets -1.
void PersonalitySlotItem::OnEquipPersonalitySuccess(int hero, int slot, int personalityID) {
    if (hero == heroID && slot == pos) {
        RefreshPersonalityID(personalityID);
        if (equipEffect) {
            // Switching the node off first restarts the effect when it is still active from an
            // earlier equip; setting an active node active again would change nothing.
            equipEffect->SetActive(false);
            equipEffect->SetActive(true);
        }
    } else if (equipedPersonalityID == personalityID) {
        RefreshPersonalityID(-1);
    }
}

// Hero and slot are enough to find the place, so the personality id is not compared.
void PersonalitySlotItem::OnUnEquipPersonalitySuccess(int hero, int slot, int personalityID) {
    if (hero == heroID && slot == pos)
        RefreshPersonalityID(-1);
}

// A hero.

void HeroGridItem::Describe(Class<HeroGridItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HeroGridItem::heroName>();
    c.Field<&HeroGridItem::heroLv>();
    c.Field<&HeroGridItem::heroBattle>();
    c.Field<&HeroGridItem::heroImg>();
    c.Field<&HeroGridItem::personalitySlotItems>();
}

void HeroGridItem::OnEnable() {
    GetPlayerLogic<IGodGridLogic>()->OnHeroBattleChangedEvent.Add<&HeroGridItem::OnHeroBattleChanged>(this);
}

void HeroGridItem::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IGodGridLogic> logic = FindPlayerLogic<IGodGridLogic>())
        logic->OnHeroBattleChangedEvent.RemoveAll(this);
}

void HeroGridItem::SetData(const Value& data, int index) {
    Init(data.GetOr<Ref<HeroGridData>>());
}

void HeroGridItem::Init(const Ref<HeroGridData>& data) {
    // Stored before the null test, so a widget given no entry also stops reacting to battle
    // changes of the hero it showed before.
    heroGridData = data;
    if (!data)
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    // An owned hero shows its live values, with level 1 when it has no saved record. Others have
    // no hero object, so their name comes from the text table and the numbers are fixed at level 1
    // and battle value 0.
    if (data->isOwn && data->hero) {
        SetText(heroName, data->hero->name());
        SetText(heroLv, data->hero->dbHero() ? data->hero->dbHero()->dbLevel() : 1);
        SetText(heroBattle, MillionText::GetMillionValue(data->hero->BattleValue()));
    } else {
        if (const Ref<Hero_s_Item> text = tables->_Heros ? tables->_Heros->GetItemByID(data->heroID) : nullptr)
            SetText(heroName, text->real_name);
        SetText(heroLv, "1");
        SetText(heroBattle, "0");
    }
    // InitHeros fills heroItem only for heroes that are not owned, so the row of an owned one is
    // looked up by id.
    const Ref<hero_ITEM> row = data->isOwn ? HeroTable::Find(data->heroID) : data->heroItem;
    if (row && heroImg && tables->_Model)
        if (const Ref<model_ITEM> model = tables->_Model->GetItemByID(row->model))
            UIResourceMgr::singleton()->LoadRawImg(heroImg, "UI/Dynamic/CardIcon/" + model->headimg, resources());
    // The saved dictionary maps a hero's template id to its slots, and each slot to a personality.
    // The pointer is null for a hero that is not owned or has no entry, and all its slots are then
    // drawn with -1.
    const Dict<int, int>* slots =
        data->isOwn ? GetPlayerLogic<IGodGridLogic>()->GetPublicData()->heroEquipedPersonaltyDic.Find(data->heroID)
                    : nullptr;
    // Slots count from 1 and the widget list from 0, so slot 3 uses index 2. A list with fewer
    // than three widgets skips the missing ones.
    for (int slot = 1; slot <= 3; ++slot) {
        if (!personalitySlotItems.HasIndex(slot - 1))
            continue;
        const Ref<PersonalitySlotItem>& widget = personalitySlotItems[slot - 1];
        if (data->isOwn)
            widget->SetData(data->hero, slot, slots ? slots->Get(slot, -1) : -1);
        else // the shown hero's own slots: locked, without buttons
            widget->Init(data->heroID, 0, slot, -1);
    }
}

// The event carries just the template id, and the number is read from the hero object, which must
// therefore be recomputed before the event is raised. Entries of heroes that are not owned have no
// hero object and are passed over.
void HeroGridItem::OnHeroBattleChanged(int heroID) {
    if (heroGridData && heroGridData->heroID == heroID && heroBattle && heroGridData->hero)
        SetText(heroBattle, MillionText::GetMillionValue(heroGridData->hero->BattleValue()));
}

// A personality.

void PersonalityItem::Describe(Class<PersonalityItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PersonalityItem::nameText>();
    c.Field<&PersonalityItem::iconImage>();
    c.Field<&PersonalityItem::lockObj>();
    c.Field<&PersonalityItem::staticImage1>();
    c.Field<&PersonalityItem::staticImage2>();
    c.Field<&PersonalityItem::unlockingObj>();
    c.Field<&PersonalityItem::canUnlockObj>();
    c.Field<&PersonalityItem::unlockingTime>();
    c.Field<&PersonalityItem::equipObj>();
    c.Field<&PersonalityItem::equipHeroRoot>();
    c.Field<&PersonalityItem::selectImg>();
    c.Method<&PersonalityItem::OnClickBtn>();
}

void PersonalityItem::OnEnable() {
    const Ref<IGodGridLogic> logic = GetPlayerLogic<IGodGridLogic>();
    logic->OnUnlockPersonalityEvent.Add<&PersonalityItem::OnUnlockPersonality>(this);
    logic->OnUnlockingPersonalityEvent.Add<&PersonalityItem::OnUnlockingPersonality>(this);
    logic->OnEquipPersonalitySuccessEvent.Add<&PersonalityItem::OnEquipPersonalitySuccess>(this);
    logic->OnUnEquipPersonalitySuccessEvent.Add<&PersonalityItem::OnUnEquipPersonalitySuccess>(this);
}

void PersonalityItem::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IGodGridLogic> logic = FindPlayerLogic<IGodGridLogic>()) {
        logic->OnUnlockPersonalityEvent.RemoveAll(this);
        logic->OnUnlockingPersonalityEvent.RemoveAll(this);
        logic->OnEquipPersonalitySuccessEvent.RemoveAll(this);
        logic->OnUnEquipPersonalitySuccessEvent.RemoveAll(this);
    }
}

void PersonalityItem::SetData(const Value& data, int index) {
    Init(data.GetOr<Ref<PersonalityItemData>>());
}

void PersonalityItem::Init(const Ref<PersonalityItemData>& data) {
    personalityItemData = data;
    if (!data || !data->personalityItem)
        return;
    if (data->personalitySItem)
        SetText(nameText, data->personalitySItem->name);
    LoadIcon(iconImage, *data->personalityItem);
    RefreshEquipStatus();
    RefreshLockState();
}

// A hero id of 0 or less means that nobody wears the personality. The head card is then hidden
// with its root rather than destroyed, so a later hero can use it again.
void PersonalityItem::RefreshEquipStatus() {
    const bool worn = personalityItemData && personalityItemData->equipedHeroId > 0;
    SetActive(equipObj, worn);
    SetActive(equipHeroRoot, worn);
    if (!worn || !equipHeroRoot)
        return;
    // The card is created the first time a hero has to be shown; from then on it is only given
    // another hero id.
    if (!simpleHeroHeadCard) {
        simpleHeroHeadCard = GetPlayerLogic<hero::IHeroLogic>()->CreateSimpleHeroHeadCard(
            personalityItemData->equipedHeroId, equipHeroRoot, resources());
    } else {
        simpleHeroHeadCard->SetData(personalityItemData->equipedHeroId);
    }
}

void PersonalityItem::RefreshLockState() {
    if (!personalityItemData)
        return;
    const PersonalityState state = personalityItemData->personalityState;
    SetActive(lockObj, state == PersonalityState::Lock);
    SetActive(unlockingObj, state == PersonalityState::Unlocking);
    // The old countdown has to stop before another starts. Otherwise a widget that was given a new
    // entry would have two routines writing to the same text, one of them with the previous
    // personality's time.
    if (countdown) {
        StopRoutine(countdown);
        countdown = nullptr;
    }
    if (state == PersonalityState::Unlocking)
        countdown = StartRoutine(Countdown(personalityItemData->unlockingStartDateTime));
    // A running countdown is dimmed just like a locked personality; full colour is kept for the
    // unlocked ones.
    const bool dim = state != PersonalityState::Unlocked;
    Dim(iconImage, dim);
    Dim(staticImage1, dim);
    Dim(staticImage2, dim);
    Dim(selectImg, dim);
}

// Runs the clock of one personality whose countdown has started. The remaining time is worked out
// once from the saved start, and the loop then takes off one second per step. A time already run
// out skips the loop and goes straight to the ready mark.
Routine PersonalityItem::Countdown(DateTime dateTime) {
    int64_t left = SecondsLeft(dateTime, personalityItemData->personalityItem->unlock_time);
    SetActive(canUnlockObj, left < 1);
    SetActive(unlockingTime ? unlockingTime->node() : nullptr, left > 0);
    while (left >= 1) {
        const DHMS parts = Split(left);
        // The largest unit that is not zero picks the text, which shows that unit and the next
        // smaller one: 93784 seconds show 1 and 2 as days and hours, 7384 show 2 and 3 as hours
        // and minutes, 184 show 3 and 4 as minutes and seconds.
        if (parts.days >= 1)
            SetText(unlockingTime, ClientText(CountdownDays, parts.days, parts.hours));
        else if (parts.hours >= 1)
            SetText(unlockingTime, ClientText(CountdownHours, parts.hours, parts.minutes));
        else
            SetText(unlockingTime, ClientText(CountdownMinutes, parts.minutes, parts.seconds));
        --left;
        co_await Seconds(1);
    }
    // Marks the personality as ready without changing its state. It stays Unlocking until the
    // logic raises OnUnlockPersonalityEvent.
    SetActive(canUnlockObj, true);
    SetActive(unlockingTime ? unlockingTime->node() : nullptr, false);
}

Task<> PersonalityItem::OnClickBtn() {
    if (!personalityItemData)
        co_return;
    // The id is taken before the wait, because the list may hand this widget another entry while
    // the window opens.
    const int shown = personalityItemData->personalityID;
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(PersonalityTipName);
    if (const auto tip = As<PersonalityTip>(view))
        tip->SetData(shown, true);
}

// All enabled personality widgets hear the event, so each compares the id with its own entry. The
// redraw also stops a countdown that is still running.
void PersonalityItem::OnUnlockPersonality(int personalityID) {
    if (!personalityItemData || personalityItemData->personalityID != personalityID)
        return;
    personalityItemData->personalityState = PersonalityState::Unlocked;
    RefreshLockState();
}

void PersonalityItem::OnUnlockingPersonality(const List<int>& newUnlockingIds) {
    if (!personalityItemData || !newUnlockingIds.Contains(personalityItemData->personalityID))
        return;
    personalityItemData->personalityState = PersonalityState::Unlocking;
    // The start time is read from the saved block, not from the event, so the logic must have
    // entered the personality in unlockingPersonaltyDic before raising the event.
    if (const DateTime* start = GetPlayerLogic<IGodGridLogic>()->GetPublicData()->unlockingPersonaltyDic.Find(
            personalityItemData->personalityID)) {
        personalityItemData->unlockingStartDateTime = *start;
        RefreshLockState();
    }
}

// Writes the wearer into the shared entry before redrawing, because RefreshEquipStatus reads it
// from there. A move from one hero to another needs no separate removal: the new id overwrites the
// old.
void PersonalityItem::OnEquipPersonalitySuccess(int hero, int slot, int personalityID) {
    if (!personalityItemData || personalityItemData->personalityID != personalityID)
        return;
    personalityItemData->equipedHeroId = hero;
    RefreshEquipStatus();
}

void PersonalityItem::OnUnEquipPersonalitySuccess(int hero, int slot, int personalityID) {
    if (!personalityItemData || personalityItemData->personalityID != personalityID)
        return;
    personalityItemData->equipedHeroId = -1;
    RefreshEquipStatus();
}

// The window.

void GodGridUI::Describe(Class<GodGridUI>& c) {
    c.Base<View>();
    c.Field<&GodGridUI::topMoneyUIRoot>();
    c.Field<&GodGridUI::personalityLoopList>();
    c.Field<&GodGridUI::heroLoopList>();
    c.Field<&GodGridUI::dropdown>();
    c.Field<&GodGridUI::qualityGo>();
    c.Field<&GodGridUI::starGo>();
    c.Field<&GodGridUI::qualityTogs>();
    c.Field<&GodGridUI::starTogs>();
    c.Field<&GodGridUI::nodeChildsTween>();
    c.Field<&GodGridUI::noHaveHeroTip>();
    c.Field<&GodGridUI::equipTipObj>();
    c.Field<&GodGridUI::showNotMyHero>();
    c.Method<&GodGridUI::OnClickSelectHeroJob>();
    c.Method<&GodGridUI::OnClickSelectSortType>();
    c.Method<&GodGridUI::OnStarToggleChanged>();
    c.Method<&GodGridUI::OnQualityToggleChanged>();
    c.Method<&GodGridUI::OnClickCloseEquipStateBtn>();
}

void GodGridUI::OnEnable() {
    View::OnEnable();
    const Ref<IGodGridLogic> logic = GetPlayerLogic<IGodGridLogic>();
    logic->OnOpenEquipStateEvent.Add<&GodGridUI::OnOpenEquipState>(this);
    logic->OnCloseEquipStateEvent.Add<&GodGridUI::OnCloseEquipState>(this);
    logic->OnCreateBattleChangeUIEvent.Add<&GodGridUI::CreateBattleChangeUI>(this);
    logic->OnEquipPersonalitySuccessEvent.Add<&GodGridUI::OnEquipPersonalitySuccess>(this);
    logic->OnUnEquipPersonalitySuccessEvent.Add<&GodGridUI::OnUnEquipPersonalitySuccess>(this);
}

void GodGridUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IGodGridLogic> logic = FindPlayerLogic<IGodGridLogic>()) {
        logic->OnOpenEquipStateEvent.RemoveAll(this);
        logic->OnCloseEquipStateEvent.RemoveAll(this);
        logic->OnCreateBattleChangeUIEvent.RemoveAll(this);
        logic->OnEquipPersonalitySuccessEvent.RemoveAll(this);
        logic->OnUnEquipPersonalitySuccessEvent.RemoveAll(this);
    }
    View::OnDisable();
}

Task<> GodGridUI::Init() {
    const Ref<IGodGridLogic> logic = GetPlayerLogic<IGodGridLogic>();
    if (topMoneyUIRoot)
        if (const auto bar = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
                resources(), topMoneyUIRoot, ClientText(TitleText), [this] { Close(); })) {
            bar->ShowMoneys({Currency::GodGridFaithGold, Currency::Gold, Currency::SystemYB});
            bar->RegisterRegularHelpBtn(HelpMessage);
        }
    // Taken before InitHeros, whose first drawing already places this hero on top. A guide hero
    // that is set later is picked up by OnUpdate.
    if (const Ref<guide::GuideManager> guide = guide::GuideManager::singleton(); guide && guide->topHeroID() > 0)
        guideTopHeroID = guide->topHeroID();
    InitHeros();
    // The heroes are listed before this wait and so need no answer from the server. The
    // personality list is built after it, so that it reads the unlocks the request may have
    // brought.
    co_await logic->CheckStatisticsUnlockPersonality();
    InitPersonality();
}

void GodGridUI::InitHeros() {
    if (dropdown)
        for (const int text : SortTexts)
            dropdown->AddOption(ClientText(text));
    // Owned heroes go in first, keyed by template id, because the table loop below uses this
    // dictionary to leave them out.
    for (const Ref<hero::IHero>& hero : GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros()) {
        const Ref<HeroGridData> entry = New<HeroGridData>();
        entry->isOwn = true;
        entry->heroID = hero->resID();
        entry->hero = hero;
        myHeroDic.Set(entry->heroID, entry);
    }
    if (const Ref<HeroTable> table = HeroTable::singleton())
        for (const Ref<hero_ITEM>& row : table->items()) {
            // Rows with an id above 1999 are not listed. The second test keeps a hero out of both
            // dictionaries at once, which would show it twice.
            if (row->id > 1999 || myHeroDic.ContainsKey(row->id))
                continue;
            const Ref<HeroGridData> entry = New<HeroGridData>();
            entry->heroID = row->id;
            entry->heroItem = row;
            notMyHeroDic.Set(row->id, entry);
        }
    // The first drawing takes the same path as a click on a job tab, with the job, sort type and
    // filters that the fields start with.
    OnClickSelectHeroJob(selectJob);
}

// Starts again from the full dictionaries: select by job, sort, then filter. The stored star or
// quality choice is applied again, so changing the job tab while sorting by quality with 5 chosen
// still shows quality 5 alone.
void GodGridUI::OnClickSelectHeroJob(int job) {
    selectJob = job;
    SelectHeroByJob(job);
    SortHero(selectSortType);
    if (selectSortType == 3)
        FilterByQuality(selectQuality);
    else if (selectSortType == 2)
        FilterByStar(selectStarLv);
    else
        ShowHeroCard(curMyHeroList, curNotMyHeroList);
}

void GodGridUI::SelectHeroByJob(int job) {
    // Job 0 takes all heroes, and tab 1 also takes job 6, so a hero of job 6 appears under 0, 1
    // and 6.
    const auto matches = [job](int heroJob) { return job == 0 || heroJob == job || (job == 1 && heroJob == 6); };
    curMyHeroList.Clear();
    curNotMyHeroList.Clear();
    for (const auto& [id, entry] : myHeroDic)
        if (matches(entry->hero->job()))
            curMyHeroList.Add(entry);
    for (const auto& [id, entry] : notMyHeroDic)
        if (matches(entry->heroItem->job))
            curNotMyHeroList.Add(entry);
    WindowTabActivate(job, 0);
}

// Orders the owned heroes alone; the others stay in the order of their dictionary. The key reads
// entry.hero without a test, which holds because curMyHeroList is filled from myHeroDic, where
// hero is set.
void GodGridUI::SortHero(int sortType) {
    const auto key = [sortType](const HeroGridData& entry) -> int64_t {
        const Ref<hero::DBHero> db = entry.hero->dbHero();
        switch (sortType) {
        case 1:
            return db ? db->level : 0;
        case 2:
            return db ? db->starLevel : 0;
        case 3:
            return entry.hero->quality();
        default:
            return entry.hero->BattleValue();
        }
    };
    curMyHeroList.Sort([&](const Ref<HeroGridData>& a, const Ref<HeroGridData>& b) {
        const int64_t ka = key(*a), kb = key(*b);
        // Higher values come first, and equal ones go by ascending template id, so the order does
        // not vary between calls. Level 80 for ids 12 and 5 and level 90 for id 30 give 30, 5, 12.
        return ka != kb ? ka > kb : a->heroID < b->heroID;
    });
}

// Filters into new lists and leaves the current ones whole, so another star type can be chosen
// without selecting by job again. None switches the filter off.
void GodGridUI::FilterByStar(hero::StarType starType) {
    if (starType == hero::StarType::None) {
        ShowHeroCard(curMyHeroList, curNotMyHeroList);
        return;
    }
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    List<Ref<HeroGridData>> mine, others;
    for (const Ref<HeroGridData>& entry : curMyHeroList)
        if (entry->hero->starType() == starType)
            mine.Add(entry);
    // A hero that is not owned has no star type of its own. It is derived from the star in its
    // table row through the colour of the matching rising row, and a hero without such a row is
    // left out.
    for (const Ref<HeroGridData>& entry : curNotMyHeroList)
        if (const Ref<hero::rising_ITEM> rising = heroes->GetRisingItem(entry->heroItem->star);
            rising && rising->colour == static_cast<int>(starType))
            others.Add(entry);
    ShowHeroCard(mine, others);
}

// Quality 0 switches the filter off. Owned heroes are compared by their present quality, the
// others by the rarity in their table row.
void GodGridUI::FilterByQuality(int quality) {
    if (quality == 0) {
        ShowHeroCard(curMyHeroList, curNotMyHeroList);
        return;
    }
    List<Ref<HeroGridData>> mine, others;
    for (const Ref<HeroGridData>& entry : curMyHeroList)
        if (entry->hero->quality() == quality)
            mine.Add(entry);
    for (const Ref<HeroGridData>& entry : curNotMyHeroList)
        if (entry->heroItem->rarity == quality)
            others.Add(entry);
    ShowHeroCard(mine, others);
}

void GodGridUI::ShowHeroCard(const List<Ref<HeroGridData>>& myHeros, const List<Ref<HeroGridData>>& notMyHeros) {
    SetActive(noHaveHeroTip, myHeros.IsEmpty() && notMyHeros.IsEmpty());
    if (!heroLoopList)
        return;
    loopListDatas.Clear();
    for (const Ref<HeroGridData>& entry : myHeros) {
        // Moves the hero that the guide points at to the front: sorted heroes 4, 9, 2 with guide
        // hero 9 become 9, 4, 2. While the list is empty, a plain Add already puts it first.
        // Heroes that are not owned are appended below, after this step, and so are never moved
        // up.
        if (guideTopHeroID >= 0 && entry->heroID == guideTopHeroID && !loopListDatas.IsEmpty())
            loopListDatas.Insert(0, entry);
        else
            loopListDatas.Add(entry);
    }
    if (showNotMyHero)
        loopListDatas.AddRange(notMyHeros);
    heroLoopList->SetData(loopListDatas, true);
    if (nodeChildsTween)
        nodeChildsTween->RunTween();
}

void GodGridUI::OnClickSelectSortType() {
    if (!dropdown)
        return;
    selectSortType = dropdown->value();
    // The star toggles belong to sort type 2 and the quality toggles to type 3; the other two
    // types show neither row.
    SetActive(starGo, selectSortType == 2);
    SetActive(qualityGo, selectSortType == 3);
    SortHero(selectSortType);
    // A newly chosen sort begins unfiltered, on the first toggle. If that one is already on,
    // turning it on would change nothing and raise no event, so the filter is called directly;
    // otherwise the change is left to lead to OnQualityToggleChanged. The star branch works the
    // same way.
    if (selectSortType == 3 && !qualityTogs.IsEmpty()) {
        if (qualityTogs[0]->isOn())
            FilterByQuality(0);
        else
            qualityTogs[0]->SetOn(true);
    } else if (selectSortType == 2 && !starTogs.IsEmpty()) {
        if (starTogs[0]->isOn())
            FilterByStar(hero::StarType::None);
        else
            starTogs[0]->SetOn(true);
    } else {
        ShowHeroCard(curMyHeroList, curNotMyHeroList);
    }
}

// Ignores the toggle that is being switched off, so a change of choice does not filter twice.
void GodGridUI::OnStarToggleChanged(bool isOn) {
    if (!isOn)
        return;
    selectStarLv = hero::StarType::None;
    for (const Ref<AToggle>& toggle : starTogs)
        if (toggle->isOn()) {
            // The node's name carries the value: a toggle named "3" chooses star type 3, and a
            // name that is not a number counts as 0. Renaming these nodes changes the filter.
            selectStarLv = hero::StarType{ParseIntOr(toggle->node()->name(), 0)};
            break;
        }
    FilterByStar(selectStarLv);
}

void GodGridUI::OnQualityToggleChanged(bool isOn) {
    if (!isOn)
        return;
    selectQuality = 0;
    for (const Ref<AToggle>& toggle : qualityTogs)
        if (toggle->isOn()) {
            // Read from the node's name as with the stars; a name that is not a number gives 0,
            // which shows all qualities.
            selectQuality = ParseIntOr(toggle->node()->name(), 0);
            break;
        }
    FilterByQuality(selectQuality);
}

// Builds one entry per table row by ascending Sorting and takes its state from the saved block.
// Without the table the list stays empty, and the event handlers below then find nothing to
// change.
void GodGridUI::InitPersonality() {
    personalityLoopDatas = List<Ref<PersonalityItemData>>();
    const Ref<GodGridPublicDatas> saved = GetPlayerLogic<IGodGridLogic>()->GetPublicData();
    const Ref<personality_Table> table = personality_Table::singleton();
    if (!table)
        return;
    for (const Ref<personality_ITEM>& row : table->GetSortedList()) {
        const Ref<PersonalityItemData> entry = New<PersonalityItemData>();
        entry->personalityID = row->id;
        entry->personalityItem = row;
        entry->personalitySItem = personality_s_Table::Find(row->id);
        // The unlocked dictionary is asked first, so it wins if an id is in both. A personality in
        // neither keeps the state that a new PersonalityItemData starts with.
        if (const Ref<NewPersonalityData>* unlocked = saved->unlockedPersonaltyDic.Find(row->id)) {
            entry->personalityState = PersonalityState::Unlocked;
            entry->equipedHeroId = (*unlocked)->equipedHeroId;
        } else if (const DateTime* start = saved->unlockingPersonaltyDic.Find(row->id)) {
            entry->personalityState = PersonalityState::Unlocking;
            entry->unlockingStartDateTime = *start;
        }
        personalityLoopDatas.Add(entry);
    }
    if (personalityLoopList)
        personalityLoopList->SetData(personalityLoopDatas, true);
}

// Goes through the logic rather than hiding the tip here, because the slots listen to the same
// closing event and must swap their buttons back too.
void GodGridUI::OnClickCloseEquipStateBtn() {
    GetPlayerLogic<IGodGridLogic>()->CloseEquipState();
}

void GodGridUI::OnOpenEquipState(int) {
    SetActive(equipTipObj, true);
}

void GodGridUI::OnCloseEquipState() {
    SetActive(equipTipObj, false);
}

void GodGridUI::CreateBattleChangeUI(int64_t preBattle, int64_t curBattle) {
    if (const Ref<BattleChangeMgr> changes = BattleChangeMgr::singleton())
        changes->CreateBattleChangeUI(preBattle, curBattle);
}

// Updates the entry in the window's own list as well, since a personality that no enabled widget
// shows has no PersonalityItem to hear the event. Without this it would come into view with its
// former wearer.
void GodGridUI::OnEquipPersonalitySuccess(int heroID, int, int personalityID) {
    if (const Ref<PersonalityItemData> entry = personalityLoopDatas.Find(
            [&](const Ref<PersonalityItemData>& data) { return data->personalityID == personalityID; }))
        entry->equipedHeroId = heroID;
}

void GodGridUI::OnUnEquipPersonalitySuccess(int, int, int personalityID) {
    // Stores -1, the same mark for a free personality that PersonalityItem uses, so both handlers
    // may run in either order.
    if (const Ref<PersonalityItemData> entry = personalityLoopDatas.Find(
            [&](const Ref<PersonalityItemData>& data) { return data->personalityID == personalityID; }))
        entry->equipedHeroId = -1;
}

void GodGridUI::OnUpdate() {
    const Ref<guide::GuideManager> guide = guide::GuideManager::singleton();
    // Catches a guide hero that was set after Init. Once guideTopHeroID is above 0 the test fails,
    // so the list is rebuilt a single time and not on each update.
    if (guide && guide->topHeroID() > 0 && guideTopHeroID < 1) {
        guideTopHeroID = guide->topHeroID();
        OnClickSelectHeroJob(selectJob);
    }
}

} // namespace game::personality
