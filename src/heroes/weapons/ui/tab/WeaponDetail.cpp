/*
 * Draws the weapon of the hero on screen and turns clicks on it into tips, messages, requests or
 * other windows. Refresh, given a hero's template id, and WeaponChange, bound to the logic's event
 * while the tab is enabled, both go through RefreshWeapon. That redraws the tab and keeps the
 * weapon in current, which the click handlers use. It also stores the weapon in the logic's
 * nowUIWeapon, from which Refresh feeds an upgrade window that is already open. heroV holds the
 * last known battle value, so that ShowBattleChange can announce a difference.
 */
#include "heroes/weapons/ui/tab/WeaponDetail.h"

#include "economy/money/api/ITopMoneyTitle.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tab/WeaponMessageUI.h"
#include "heroes/weapons/ui/tips/RuneSkillTipsItemUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "heroes/weapons/ui/upgrade/WeaponUpgradeViewUI.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pointer/PassClickTipsRootItem.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

namespace game::weapon {
namespace {

constexpr const char* RuneTipsPanel = "RuneTipsRoot";
constexpr const char* SkillTipsPanel = "RuneSkillTipsRoot";

/// The first child of a tips panel, made from `path` when it has none.
template <class T>
Ref<T> TipIn(UIItemWidget& owner, const Ref<Node>& panel, const char* path) {
    // Without a panel there is no tip, so callers must check the result.
    if (!panel)
        return nullptr;
    if (panel->childCount() == 0)
        return owner.AddWidget<T>(path, panel);
    // A later call reuses the widget made earlier instead of stacking another. Only the first
    // child is asked for a T, so one panel must hold one kind of tip.
    return panel->children()[0]->Get<T>();
}

} // namespace

void WeaponDetail::Describe(Class<WeaponDetail>& c) {
    c.Base<grow_up::MenuDetail>();
    c.Field<&WeaponDetail::weaponIcon>();
    c.Field<&WeaponDetail::runes>();
    c.Field<&WeaponDetail::holeLocks>();
    c.Field<&WeaponDetail::skills>();
    c.Field<&WeaponDetail::nameText>();
    c.Field<&WeaponDetail::levelText>();
    c.Field<&WeaponDetail::stepText>();
    c.Field<&WeaponDetail::upgradeBtnText>();
    c.Field<&WeaponDetail::attributes>();
    c.Field<&WeaponDetail::weaponMessageUI>();
    c.Field<&WeaponDetail::allTakeOffBtn>();
    c.Method<&WeaponDetail::OnClickHole1Btn>();
    c.Method<&WeaponDetail::OnClickHole2Btn>();
    c.Method<&WeaponDetail::OnClickHole3Btn>();
    c.Method<&WeaponDetail::OnClickHole4Btn>();
    c.Method<&WeaponDetail::OnClickHole5Btn>();
    c.Method<&WeaponDetail::OnClickRunePlanBtn>();
    c.Method<&WeaponDetail::OnClickUpgradeWeaponBtn>();
    c.Method<&WeaponDetail::OnClickRuneFactoryBtn>();
    c.Method<&WeaponDetail::OpenUI>();
    c.Method<&WeaponDetail::AllTakeOffRune>();
}

void WeaponDetail::Init(hero::HeroGrowUpMenuType type, grow_up::HeroGrowUpInfoState state,
                        const Ref<money::ITopMoneyTitle>& topMoneyTitle) {
    MenuDetail::Init(type, state, topMoneyTitle);
}

void WeaponDetail::Open() {
    MenuDetail::Open();
    if (mTopMoneyTitle)
        mTopMoneyTitle->RegisterRegularHelpBtn(RulesBox);
}

void WeaponDetail::Close() {
    MenuDetail::Close();
    CloseUpgradeWindow();
}

// Clears the shared nowUIWeapon, so that the logic does not go on naming the weapon of a tab that
// is gone.
void WeaponDetail::DestroyImp() {
    MenuDetail::DestroyImp();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IWeaponLogic> logic = FindPlayerLogic<IWeaponLogic>())
        logic->nowUIWeapon = nullptr;
    CloseUpgradeWindow();
}

// Does nothing when the window manager or the window is absent, which matters because DestroyImp
// also calls this during teardown.
void WeaponDetail::CloseUpgradeWindow() {
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        if (const Ref<WeaponUpgradeViewUI> upgrade = windows->FindView<WeaponUpgradeViewUI>())
            upgrade->Close();
}

void WeaponDetail::OnEnable() {
    MenuDetail::OnEnable();
    // Paired with the Remove in OnDisable: a disabled tab does not redraw on weapon changes, and
    // enabling it again does not add a second handler.
    GetPlayerLogic<IWeaponLogic>()->weaponChangeEvent.Add<&WeaponDetail::WeaponChange>(this);
}

void WeaponDetail::OnDisable() {
    MenuDetail::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IWeaponLogic> logic = FindPlayerLogic<IWeaponLogic>())
        logic->weaponChangeEvent.Remove<&WeaponDetail::WeaponChange>(this);
}

void WeaponDetail::Refresh(int heroTemplateId, bool change) {
    MenuDetail::Refresh(heroTemplateId, change);
    // The baseline for ShowBattleChange. Taking it on each refresh keeps the difference between
    // two heroes from counting as a change of one hero's battle value.
    heroV = hero ? hero->BattleValue() : 0;
    const Ref<TableMgr> tables = TableMgr::singleton();
    // A template id that either lookup does not find ends the refresh here, with the weapon part
    // of the tab untouched.
    if (!HeroTable::Find(heroTemplateId) || !tables || !tables->_Heros || !tables->_Heros->GetItemByID(heroTemplateId))
        return;
    RefreshWeapon();
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        if (const Ref<WeaponUpgradeViewUI> upgrade = windows->FindView<WeaponUpgradeViewUI>()) {
            // RefreshWeapon has just set nowUIWeapon, so it has to run before this; for a hero
            // without a weapon the window receives null.
            upgrade->mRefWeaponData = GetPlayerLogic<IWeaponLogic>()->nowUIWeapon;
            upgrade->Refresh();
        }
}

void WeaponDetail::RefreshWeapon() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    // A hero not owned has no weapon, and the red points then look at none.
    const Ref<HeroWeapon> weapon = hero ? logic->GetWeapon(hero->guid()) : nullptr;
    // Written before the null check, so that a hero without a weapon clears the previous hero's
    // weapon from the logic.
    logic->nowUIWeapon = weapon;
    if (!weapon)
        return;
    const Values& values = Values::Get();
    if (weaponMessageUI)
        weaponMessageUI->SetData(weapon);
    current = weapon;
    for (int i = 0; i < holeLocks.Count(); ++i)
        SetActive(holeLocks[i], !IsSlotUnlock(*weapon, i));
    ShowWeaponIcon(weaponIcon, *weapon);

    // The holes are drawn in two passes. This one gives each cell its base state, lock, index and
    // click callbacks; the next visits only the holes in runeGuid and puts their runes in. A hole
    // whose rune was taken off therefore keeps what this pass drew.
    for (int i = 0; i < runes.Count(); ++i) {
        const Ref<RuneItemUI>& cell = runes[i];
        if (!cell)
            continue;
        cell->InitShow();
        cell->ShowLock(!IsSlotUnlock(*weapon, i));
        cell->itemIndex = i;
        // The cell holds the tab weakly: the callback does not keep the tab alive, and does
        // nothing once the tab has gone.
        cell->holeClick = [self = Weak<WeaponDetail>(this)](int hole) {
            if (const Ref<WeaponDetail> tab = self.Lock())
                tab->OnClickHoleBtnIndex(hole);
        };
        cell->lockClick = [self = Weak<WeaponDetail>(this)](int hole) {
            if (const Ref<WeaponDetail> tab = self.Lock())
                tab->OnClickLockBtnIndex(hole);
        };
    }
    for (const auto& [hole, guid] : weapon->runeGuid) {
        // The hole is a key from the weapon's data, not a loop index, so it is checked against the
        // configured maximum and against the cells the template really has.
        if (hole >= values.maxHoleAmount || hole < 0 || hole >= runes.Count() || !runes[hole])
            continue;
        using Handler = void (WeaponDetail::*)(const Ref<RuneItemUI>&);
        // Indexed by the zero-based hole, so the order matters: hole 2 gets
        // OnClickHole3RuneItemUI, which passes 2 back to ShowRuneTips.
        static constexpr Handler handlers[] = {
            &WeaponDetail::OnClickHole1RuneItemUI, &WeaponDetail::OnClickHole2RuneItemUI,
            &WeaponDetail::OnClickHole3RuneItemUI, &WeaponDetail::OnClickHole4RuneItemUI,
            &WeaponDetail::OnClickHole5RuneItemUI};
        // A hole of 5 or more still shows its rune, but gets a null handler, and the callback then
        // ignores the click.
        const Handler handler = hole < 5 ? handlers[hole] : nullptr;
        runes[hole]->InitOrRefresh(logic->GetRune(guid),
                                   [self = Weak<WeaponDetail>(this), handler](const Ref<RuneItemUI>& cell) {
                                       if (const Ref<WeaponDetail> tab = self.Lock(); tab && handler)
                                           ((*tab).*handler)(cell);
                                   });
    }

    // All icons are hidden first, so that those left over from a weapon with more skills do not
    // stay on screen.
    for (const Ref<SkillSmallItemUI>& icon : skills)
        SetActive(icon, false);
    const List<Ref<WeaponSkillData>> sorted = SkillsByLevel(weapon);
    for (int k = 0; k < sorted.Count() && k < skills.Count(); ++k) {
        if (!skills[k])
            continue;
        SetActive(skills[k], true);
        skills[k]->InitOrRefresh(sorted[k], [self = Weak<WeaponDetail>(this)](const Ref<SkillSmallItemUI>& icon) {
            if (const Ref<WeaponDetail> tab = self.Lock())
                tab->OnClickSkillIconItemUI(icon);
        });
    }

    SetText(nameText, WeaponName(*weapon));
    // The second number is the total level reachable at the present step: at step 3, with 20
    // levels per step, it is 60.
    SetText(levelText, ClientText(LevelLineText, totalLevel(*weapon), weapon->step * values.levelMaxPerStep));
    // Below the cap of its step the weapon can gain levels, and at the cap it has to evolve. On
    // the last step no evolution is left, so the text stays at the upgrade. With a cap of 20 and a
    // last step of 5, level 20 reads EvolveText at step 4 and UpgradeText at step 5.
    const bool levels = weapon->level < values.levelMaxPerStep ||
                        (weapon->level == values.levelMaxPerStep && weapon->step == values.weaponStepMax);
    SetText(upgradeBtnText, ClientText(levels ? UpgradeText : EvolveText));
    // The step names follow the level line in the client strings: step 2 reads string 3903.
    SetText(stepText, ClientText(LevelLineText + weapon->step));
    for (const Ref<AttributeItemUI>& row : attributes)
        SetActive(row, false);
    // Attribute i goes into row i; the shorter of the two lists ends the loop, and rows without an
    // attribute stay hidden.
    for (size_t i = 0; i < values.attrTypes.size() && static_cast<int>(i) < attributes.Count(); ++i) {
        const Ref<AttributeItemUI>& row = attributes[static_cast<int>(i)];
        if (!row)
            continue;
        const ProType type = values.attrTypes[i];
        row->Init(battle::PlaceFightEnum::GetProMsg(type, battle::PlaceFightEnum::NoValue),
                  logic->GetWeaponAllAttributeValue(current, type), 0, false);
        // Init has just hidden the row if its value is 0. Activating it afterwards keeps zero
        // attributes listed, so the order of these two calls matters.
        row->node()->SetActive(true);
    }
    // An open tip could still describe a rune that this redraw has replaced, so the tips are
    // closed and the selection is dropped.
    ShowRuneTips(-1, nullptr);
    AllTakeOffBtnStatus();
}

void WeaponDetail::WeaponChange() {
    RefreshWeapon();
    StartRoutine(ShowBattleChange());
}

// Compares the battle value at the end of the frame with the one known before, which leaves the
// rest of the frame time to update it. With heroV at 1000 and a value of 1200 after the wait, it
// announces 1000 to 1200 and keeps 1200 as the next baseline; an equal value announces nothing.
Routine WeaponDetail::ShowBattleChange() {
    const int64_t before = heroV;
    co_await EndOfFrame();
    if (!hero)
        co_return;
    const int64_t now = hero->BattleValue();
    if (now == before)
        co_return;
    heroV = now;
    // A frame later, when a relogin may have taken the player away.
    if (const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>())
        heroes->CreateHeroBattleChange(before, now);
}

// The five rune handlers differ only in the zero-based hole they pass on. RefreshWeapon picks one
// by hole, so their numbers and its table must stay in step.
void WeaponDetail::OnClickHole1RuneItemUI(const Ref<RuneItemUI>& cell) {
    ShowRuneTips(0, cell->refRune());
}

void WeaponDetail::OnClickHole2RuneItemUI(const Ref<RuneItemUI>& cell) {
    ShowRuneTips(1, cell->refRune());
}

void WeaponDetail::OnClickHole3RuneItemUI(const Ref<RuneItemUI>& cell) {
    ShowRuneTips(2, cell->refRune());
}

void WeaponDetail::OnClickHole4RuneItemUI(const Ref<RuneItemUI>& cell) {
    ShowRuneTips(3, cell->refRune());
}

void WeaponDetail::OnClickHole5RuneItemUI(const Ref<RuneItemUI>& cell) {
    ShowRuneTips(4, cell->refRune());
}

void WeaponDetail::OnClickSkillIconItemUI(const Ref<SkillSmallItemUI>& icon) {
    ShowSkillTips(icon->refSkillData());
}

// Reached through IRuneTipsClickEventDelegate, the interface by which a tip can call its tab; the
// hole of -1 closes the tips.
void WeaponDetail::OnClickRuneTipsRefBtn() {
    ShowRuneTips(-1, nullptr);
}

// Shows the tip for a rune and marks its cell, or closes the tips when the hole is negative or the
// rune is null. Each cell is deselected first, so at most one ends up marked.
void WeaponDetail::ShowRuneTips(int hole, const Ref<RuneItem>& rune) {
    const Ref<PassClickTipsRootItem>& root = allTipsRoot();
    if (!root)
        return;
    // Remembered so that OnUpdate can tell that a cell may still be marked after the tips have
    // gone.
    runeChooseIndex = hole;
    for (const Ref<RuneItemUI>& cell : runes)
        if (cell)
            cell->SetSelect(false);
    if (hole < 0 || !rune) {
        root->ClosePassClickTips();
        return;
    }
    const Ref<RuneTipsItemUI> tip =
        TipIn<RuneTipsItemUI>(*this, root->ShowPassClickTips(RuneTipsPanel), RuneTipsItemUI::Path);
    if (tip)
        tip->Show(current, hole, rune, this);
    if (hole < runes.Count() && runes[hole])
        runes[hole]->SetSelect(true);
}

// Uses the same root as the rune tips but a panel of its own, because TipIn takes the first child
// of a panel as the tip. A null skill closes the tips.
void WeaponDetail::ShowSkillTips(const Ref<WeaponSkillData>& skill) {
    const Ref<PassClickTipsRootItem>& root = allTipsRoot();
    if (!root)
        return;
    if (!skill) {
        root->ClosePassClickTips();
        return;
    }
    if (const Ref<RuneSkillTipsItemUI> tip =
            TipIn<RuneSkillTipsItemUI>(*this, root->ShowPassClickTips(SkillTipsPanel), RuneSkillTipsItemUI::Path))
        tip->Show(skill, false);
}

void WeaponDetail::OnClickHoleBtnIndex(int hole) {
    if (!current)
        return;
    // The template's hole buttons come here too, whatever the lock on the cell shows, so the lock
    // is tested again before the window opens.
    if (!IsSlotUnlock(*current, hole)) {
        MessageBoxMgr::singleton()->ShowTipMsg(HoleLockedTip);
        return;
    }
    const Ref<ChangeRuneViewData> data = New<ChangeRuneViewData>();
    data->weaponID = current->weaponID;
    data->index = hole;
    UIMgr::singleton()->Open(WeaponChangeRuneUIName, Value(data));
}

void WeaponDetail::OnClickLockBtnIndex(int hole) {
    const auto& levels = Values::Get().holeUnlockLevel;
    // The list is indexed by hole: with unlock levels 1, 10 and 20, hole 1 names level 10, and
    // hole 3 shows no message.
    if (hole >= 0 && hole < static_cast<int>(levels.size()))
        MessageBoxMgr::singleton()->ShowTipMsg(HoleOpensAtTip, levels[static_cast<size_t>(hole)]);
}

void WeaponDetail::OnClickRunePlanBtn() {
    UIMgr::singleton()->Open(RunesPlanUIName, Value(current));
}

void WeaponDetail::OnClickUpgradeWeaponBtn() {
    UIMgr::singleton()->Open(WeaponUpgradeUIName, Value(current));
}

void WeaponDetail::OnClickRuneFactoryBtn() {
    UIMgr::singleton()->Open(RuneCombinationUIName);
}

void WeaponDetail::OpenUI(const std::string& uiName) {
    UIMgr::singleton()->Open(uiName);
}

void WeaponDetail::AllTakeOffRune() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!current)
        return;
    if (current->runeGuid.IsEmpty()) {
        MessageBoxMgr::singleton()->ShowTipMsg(NothingToTakeOffTip);
        return;
    }
    // Sends one request for each occupied hole and redraws nothing itself; the screen follows when
    // the logic raises weaponChangeEvent.
    for (const int hole : current->runeGuid.Keys())
        logic->RequestTakeOffRune(current->weaponID, hole);
}

// Uses the same test as AllTakeOffRune, so the button shows as enabled just when the weapon has a
// rune to take off.
void WeaponDetail::AllTakeOffBtnStatus() {
    if (allTakeOffBtn && current)
        allTakeOffBtn->SetShowEnable(!current->runeGuid.IsEmpty());
}

void WeaponDetail::OnUpdate() {
    const Ref<PassClickTipsRootItem>& root = allTipsRoot();
    // The tips root can become inactive without a call to this tab, so its state is polled.
    // Resetting the index to -1 makes the clean-up run once and not on each update.
    if (runeChooseIndex >= 0 && root && !root->node()->active()) {
        runeChooseIndex = -1;
        for (const Ref<RuneItemUI>& cell : runes)
            if (cell)
                cell->SetSelect(false);
    }
    if (weaponMessageUI) {
        const Ref<UIMgr> windows = UIMgr::singleton();
        // Polled as well, since this tab is not told when the change window opens or closes; the
        // information panel is hidden while that window is live.
        const bool changing = windows && windows->FindLive(WeaponChangeRuneUIName);
        SetActive(weaponMessageUI, !changing);
    }
}

} // namespace game::weapon
