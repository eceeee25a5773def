/*
 * Runs the shared flow of the upgrade and refine pages: choose a main rune, choose a material that
 * matches it, send the request and show the result. A click in the bag reaches Pick, which opens a
 * tip, and the confirmed rune goes to InsertMainRune or InsertMaterialRune. mainRune and
 * materialRune are the page's state, and the Refresh methods only draw them. Whatever differs
 * between the two pages is read from the rule, so the flow itself never asks which page it is.
 */
#include "heroes/weapons/ui/factory/RunePageItemUI.h"

#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/ui/factory/RuneFactoryViewUI.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tips/RuneTipsItemUI.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pointer/PassClickTipsRootItem.h"

namespace game::weapon {
namespace {

void Tip(int message) {
    MessageBoxMgr::singleton()->ShowTipMsg(message);
}

} // namespace

// The limit is a function, so it is read from Values at each check and not once when the rule is
// built. The success display gets the held record because its level panel prints that level and
// the one after it.
const RunePageRule UpgradeRunePageItemUI::Rule{
    .measure = &RuneLevel,
    .limit = [] { return Values::Get().runeLevelMax; },
    .materialOfMainType = false,
    .newMainResetsMaterial = false,
    .needGold = &upgradeNeedGold,
    .request = &IWeaponLogic::RequestUpgradeRune,
    .successType = ESuccessUIType::Rune_Level_Up,
    .successShowsNewRecord = false,
    .mainAtLimitTip = 3044,
    .materialAtLimitTip = 3046,
    .noMainTip = 3020,
    .noMaterialTip = 3021,
};

// The success display gets the new record here, because its energy panel counts down by one to
// find the old energy. This flag and the panel's arithmetic have to change together.
const RunePageRule RefineRunePageItemUI::Rule{
    .measure = &RuneEnergy,
    .limit = [] { return Values::Get().runeEnergyMax; },
    .materialOfMainType = true,
    .newMainResetsMaterial = true,
    .needGold = &refineNeedGold,
    .request = &IWeaponLogic::RequestRefineRune,
    .successType = ESuccessUIType::Rune_Refine,
    .successShowsNewRecord = true,
    .mainAtLimitTip = 3045,
    .materialAtLimitTip = 3047,
    .noMainTip = 3027,
    .noMaterialTip = 3028,
};

void RunePageItemUI::Describe(Class<RunePageItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RunePageItemUI::runeFactoryUI>();
    c.Field<&RunePageItemUI::mainSet>();
    c.Field<&RunePageItemUI::mainAlready>();
    c.Field<&RunePageItemUI::mainNameText>();
    c.Field<&RunePageItemUI::mainRuneItemUI>();
    c.Field<&RunePageItemUI::materialSet>();
    c.Field<&RunePageItemUI::materialAlready>();
    c.Field<&RunePageItemUI::materialNameText>();
    c.Field<&RunePageItemUI::materialRuneItemUI>();
    c.Field<&RunePageItemUI::needGoldCostText>();
    c.Field<&RunePageItemUI::upgradeSuccessPanel>();
    c.Field<&RunePageItemUI::passClickRoot>();
    c.Method<&RunePageItemUI::OnClickSelectMainBtn>();
    c.Method<&RunePageItemUI::OnClickSelectMaterialBtn>();
    c.Method<&RunePageItemUI::OnClickTakeOffMainBtn>();
    c.Method<&RunePageItemUI::OnClickTakeOffMaterialBtn>();
}

void UpgradeRunePageItemUI::Describe(Class<UpgradeRunePageItemUI>& c) {
    c.Base<RunePageItemUI>();
    c.Method<&UpgradeRunePageItemUI::OnClickUpgradeBtnAsync>();
}

void RefineRunePageItemUI::Describe(Class<RefineRunePageItemUI>& c) {
    c.Base<RunePageItemUI>();
    c.Method<&RefineRunePageItemUI::OnClickRefineBtnAsync>();
}

// Empties both slots without drawing; Show brings the widgets up to date.
void RunePageItemUI::Init() {
    mainRune = nullptr;
    materialRune = nullptr;
}

void RunePageItemUI::Show() {
    SetActive(node(), true);
    RefreshMainRune();
    RefreshMaterialRune();
    RefreshNeedGold();
}

// Inserting the current main rune again runs the whole insert path. For a rune below the limit, or
// an empty slot, that hides the bag, closes the tip and, under the refine rule, empties the
// material.
void RunePageItemUI::Close() {
    SetActive(node(), false);
    InsertMainRune(mainRune);
}

void RunePageItemUI::HideBag() {
    if (runeFactoryUI)
        runeFactoryUI->HideRuneBag();
}

void RunePageItemUI::CloseTips() {
    if (passClickRoot)
        passClickRoot->ClosePassClickTips();
}

// Null empties the slot and skips the limit check. A rune at the limit is refused before anything
// changes, so the slot keeps its rune and the bag and tip stay open. With a limit of 10, say, a
// rune at 9 goes in and one at 10 doesn't.
void RunePageItemUI::InsertMainRune(const Ref<RuneItem>& runeItem) {
    if (runeItem && rule.measure(*runeItem) >= rule.limit()) {
        Tip(rule.mainAtLimitTip);
        return;
    }
    HideBag();
    mainRune = runeItem;
    RefreshMainRune();
    RefreshNeedGold();
    CloseTips();
    // This comes after mainRune is set. Under the refine rule it empties the material; under the
    // upgrade rule the current material is put in again, which repeats its limit check and redraws
    // its slot.
    InsertMaterialRune(rule.newMainResetsMaterial ? nullptr : materialRune);
}

void RunePageItemUI::InsertMaterialRune(const Ref<RuneItem>& runeItem) {
    if (runeItem && rule.measure(*runeItem) >= rule.limit()) {
        Tip(rule.materialAtLimitTip);
        return;
    }
    HideBag();
    materialRune = runeItem;
    RefreshMaterialRune();
    CloseTips();
}

void RunePageItemUI::OnClickSelectMainBtn() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!runeFactoryUI)
        return;
    // The list goes to the bag unfiltered, so a rune at the limit can be clicked here and is
    // turned away in InsertMainRune.
    runeFactoryUI->ShowRuneBag(Bind<&RunePageItemUI::OnClickRuneToMain>(this), logic->GetAllRuneItems());
    runeFactoryUI->SetRuneBagTitle(ClientText(MainBagTitle));
}

// Without a main rune there is nothing to match, and the list is empty.
List<Ref<RuneItem>> RunePageItemUI::MaterialChoices() const {
    List<Ref<RuneItem>> choices;
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mainRune)
        return choices;
    const int type = RuneType(*mainRune);
    // Comparing the type test with materialOfMainType lets one condition serve both rules. For a
    // main rune of type 2, refining keeps runes of type 2 with equal energy, and upgrading keeps
    // runes of other types with equal level. The UUID test matters for refining, where the main
    // rune would otherwise match itself.
    for (const Ref<RuneItem>& rune : logic->GetAllUnEquipRuneItemsWithExcept(nullptr))
        if (rune->UUID != mainRune->UUID && rule.measure(*rune) == rule.measure(*mainRune) &&
            (RuneType(*rune) == type) == rule.materialOfMainType)
            choices.Add(rune);
    return choices;
}

// The choices depend on the main rune, so the player gets a tip here instead of an empty bag.
void RunePageItemUI::OnClickSelectMaterialBtn() {
    if (!mainRune) {
        Tip(MaterialBeforeMainTip);
        return;
    }
    if (!runeFactoryUI)
        return;
    runeFactoryUI->ShowRuneBag(Bind<&RunePageItemUI::OnClickRuneToMaterial>(this), MaterialChoices());
    runeFactoryUI->SetRuneBagTitle(ClientText(MaterialBagTitle));
}

void RunePageItemUI::OnClickRuneToMain(const Ref<RuneItemUI>& runeItemUI) {
    Pick(runeItemUI, &RunePageItemUI::InsertMainRune);
}

void RunePageItemUI::OnClickRuneToMaterial(const Ref<RuneItemUI>& runeItemUI) {
    Pick(runeItemUI, &RunePageItemUI::InsertMaterialRune);
}

// Both slots share this path; the member pointer says which insert the confirmed rune goes to.
// Without a tip panel there is nothing to confirm in, and the rune goes in at once.
void RunePageItemUI::Pick(const Ref<RuneItemUI>& cell, void (RunePageItemUI::*insert)(const Ref<RuneItem>&)) {
    if (!cell || !cell->refRune())
        return;
    const Ref<RuneItem> rune = cell->refRune();
    const Ref<Node> panel = passClickRoot ? passClickRoot->ShowPassClickTips(RuneTipsPanel) : nullptr;
    if (!panel) {
        (this->*insert)(rune);
        return;
    }
    // The rune goes in only when the player confirms in its tip.
    const Ref<RuneTipsItemUI2> tip = panel->childCount() == 0 ? AddWidget<RuneTipsItemUI2>(InsertTipPath, panel)
                                                              : panel->children()[0]->Get<RuneTipsItemUI2>();
    // The callback holds the page weakly, so a tip that outlives the page does nothing when
    // confirmed and doesn't keep the page alive.
    if (tip)
        tip->Show(rune, [self = Weak<RunePageItemUI>(this), insert](const Ref<RuneItem>& chosen) {
            if (const Ref<RunePageItemUI> page = self.Lock())
                ((*page).*insert)(chosen);
        });
}

// Only the main slot is emptied and the cost falls to 0. A material stays in its slot, but
// OperateAsync refuses to run until a main rune is back.
void RunePageItemUI::OnClickTakeOffMainBtn() {
    if (!mainAlready)
        return;
    SetActive(mainAlready, false);
    mainRune = nullptr;
    RefreshMainRune();
    RefreshNeedGold();
}

void RunePageItemUI::OnClickTakeOffMaterialBtn() {
    if (!materialAlready)
        return;
    SetActive(materialAlready, false);
    materialRune = nullptr;
    RefreshMaterialRune();
}

// Exactly one of the two nodes is active, depending on whether the slot holds a rune. For an empty
// slot the name and cell aren't touched and keep their last content.
void RunePageItemUI::RefreshSlot(const Ref<RuneItem>& rune, const Ref<Node>& set, const Ref<Node>& already,
                                 const Ref<Label>& name, const Ref<RuneItemUI>& cell) {
    SetActive(set, !rune);
    SetActive(already, static_cast<bool>(rune));
    if (!rune)
        return;
    if (cell)
        cell->InitOrRefresh(rune, {});
    SetText(name, RuneName(rune->templateID));
}

void RunePageItemUI::RefreshMainRune() {
    RefreshSlot(mainRune, mainSet, mainAlready, mainNameText, mainRuneItemUI);
}

void RunePageItemUI::RefreshMaterialRune() {
    RefreshSlot(materialRune, materialSet, materialAlready, materialNameText, materialRuneItemUI);
}

void RunePageItemUI::RefreshNeedGold() {
    SetText(needGoldCostText, mainRune ? rule.needGold(*mainRune) : 0);
}

// An empty slot ends the call with its own tip, the main slot being checked first. If the request
// fails, both slots stay as they are, so the player can try again.
Task<> RunePageItemUI::OperateAsync() {
    if (!mainRune) {
        Tip(rule.noMainTip);
        co_return;
    }
    if (!materialRune) {
        Tip(rule.noMaterialTip);
        co_return;
    }
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    // Keeps the record from before the request, since mainRune may be replaced below and the level
    // panel needs the old one.
    const Ref<RuneItem> held = mainRune;
    // The page may be gone by the time the answer arrives, so the node is checked before any
    // widget is touched.
    if (!co_await ((*logic).*rule.request)(held->UUID, materialRune->UUID) || !node())
        co_return;
    // The bag holds the changed rune as a new record under the same GUID; the slot takes it up.
    if (const Ref<RuneItem> changed = logic->GetRune(held->UUID))
        mainRune = changed;
    // The material has been spent, so it must leave the slot before the next request can be sent.
    materialRune = nullptr;
    RefreshMainRune();
    RefreshMaterialRune();
    RefreshNeedGold();
    if (upgradeSuccessPanel)
        upgradeSuccessPanel->Show(rule.successShowsNewRecord ? mainRune : held, rule.successType);
}

} // namespace game::weapon
