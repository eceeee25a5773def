/*
 * Runs the rune plan window and the small window that saves a new plan. Clicking a row stores the
 * weapon as it would be with that plan in weaponMessage->newHeroWeapon, and RefreshWeaponInfo
 * shows or hides the comparison and its buttons by that value alone. Using and deleting are
 * coroutines: they ask the player, wait for the weapon logic's answer, and on success drop the
 * comparison and rebuild the rows. Saving happens in the second window, which calls back into
 * RefreshPageView. After a request the code tests node() before touching the view, as the window
 * may have closed meanwhile.
 */
#include "heroes/weapons/ui/plans/RunePlanViewUI.h"

#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/controls/InputField.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tab/WeaponMessageUI.h"
#include "heroes/weapons/ui/tips/RuneSkillTipsItemUI.h"
#include "heroes/weapons/ui/tips/RuneTipsItemUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pointer/PassClickTipsRootItem.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/windows/OpenView.h"

namespace game::weapon {
namespace {

/// The panel's first child, or a new one from the template.
template <class T>
Ref<T> TipIn(UIItemWidget& owner, const Ref<Node>& panel, const char* path) {
    // A tip is built the first time its panel opens and reused afterwards. This relies on the tip
    // being child 0 of the panel, so nothing else may be put before it. Callers test the result
    // for null.
    return panel->childCount() == 0 ? owner.AddWidget<T>(path, panel) : panel->children()[0]->Get<T>();
}

} // namespace

void RunePlanViewUI::Describe(Class<RunePlanViewUI>& c) {
    c.Base<View>();
    c.Field<&RunePlanViewUI::moneyTitleRoot>();
    c.Field<&RunePlanViewUI::planItemsRoot>();
    c.Field<&RunePlanViewUI::curNumText>();
    c.Field<&RunePlanViewUI::maxNumText>();
    c.Field<&RunePlanViewUI::planPreviewUI>();
    c.Field<&RunePlanViewUI::weaponIcon>();
    c.Field<&RunePlanViewUI::runes>();
    c.Field<&RunePlanViewUI::holeLocks>();
    c.Field<&RunePlanViewUI::skills>();
    c.Field<&RunePlanViewUI::nameText>();
    c.Field<&RunePlanViewUI::levelText>();
    c.Field<&RunePlanViewUI::stepText>();
    c.Field<&RunePlanViewUI::attributes>();
    c.Field<&RunePlanViewUI::alertUsePlanText>();
    c.Field<&RunePlanViewUI::noAlertToday>();
    c.Field<&RunePlanViewUI::heroGroup>();
    c.Field<&RunePlanViewUI::usedRuneGroup>();
    c.Field<&RunePlanViewUI::staticLineGroup>();
    c.Field<&RunePlanViewUI::passClickTipsRoot>();
    c.Field<&RunePlanViewUI::weaponMessage>();
    c.Field<&RunePlanViewUI::weaponMessageChoose>();
    c.Field<&RunePlanViewUI::nowRunePlanItemUI>();
    c.Field<&RunePlanViewUI::saveBtnObj>();
    c.Field<&RunePlanViewUI::removeBtnObj>();
    c.Field<&RunePlanViewUI::useBtnObj>();
    c.Method<&RunePlanViewUI::OnClickPreviewUsePlanBtn>();
    c.Method<&RunePlanViewUI::OnClickPreviewDeletePlanBtn>();
    c.Method<&RunePlanViewUI::OnClickConfirmExOKBtn>();
    c.Method<&RunePlanViewUI::OnClickConfirmExCancelBtn>();
    c.Method<&RunePlanViewUI::OnClickSavePlanBtn>();
    c.Method<&RunePlanViewUI::OnClickSavePlanTipBtn>();
    c.Method<&RunePlanViewUI::ClosePreview>();
    c.Method<&RunePlanViewUI::Return>();
}

// The type is tested before the value is read. Without a weapon nothing is drawn and mRefWeapon
// stays null, which is why the handlers below test it.
void RunePlanViewUI::CreateImp(const Value& data) {
    if (!data.Is<Ref<HeroWeapon>>() || !data.Get<Ref<HeroWeapon>>())
        return;
    mRefWeapon = data.Get<Ref<HeroWeapon>>();
    RefreshPageView();
}

// Throws away all rows and builds them anew, so the selection is lost. Without planItemsRoot the
// rows and counts are skipped, but the weapon is still redrawn.
void RunePlanViewUI::RefreshPageView() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    const List<Ref<RunePlan>> plans = logic->GetAllRunePlans();
    if (planItemsRoot) {
        ClearChildren(planItemsRoot);
        // The selected row was among the children just cleared; keeping it would let the use and
        // delete buttons act on a row no longer in the list.
        mCurrentPlanItem = nullptr;
        for (const Ref<RunePlan>& plan : plans) {
            const Ref<RunePlanItemUI> row = AddWidget<RunePlanItemUI>(RunePlanItemUI::Path, planItemsRoot);
            // The new row is already counted, hence the minus one: the first row of an empty list
            // becomes "item0", the third "item2".
            row->node()->SetName(Format("item{0}", planItemsRoot->childCount() - 1));
            // The window is passed both as delegate and as owner. Without the owner, the row's
            // Delegate() would return null and its buttons would do nothing.
            row->InitOrRefresh(plan, this, this);
            row->SetSelect(false);
        }
        SetText(curNumText, plans.Count());
        SetText(maxNumText, Values::Get().rulePlanAmount);
    }
    RefreshWeaponInfo();
}

// The comparison is kept in weaponMessage, not in this class: OnClickPlanPreviewBtn sets it and
// ClosePreview clears it. Without weaponMessage there is never a target.
Ref<HeroWeapon> RunePlanViewUI::Target() const {
    return weaponMessage ? weaponMessage->newHeroWeapon : nullptr;
}

// Redraws everything that depends on the weapon or the chosen plan, without touching the rows.
// Call it after each change of newHeroWeapon, because nothing here watches that field.
void RunePlanViewUI::RefreshWeaponInfo() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefWeapon)
        return;
    const Ref<HeroWeapon> target = Target();
    if (weaponMessage) {
        weaponMessage->SetData(mRefWeapon);
        SetActive(removeBtnObj, static_cast<bool>(target));
        SetActive(useBtnObj, static_cast<bool>(target));
        SetActive(weaponMessageChoose, static_cast<bool>(target));
        if (target && weaponMessageChoose)
            weaponMessageChoose->SetData(target);
    }
    // No delegate is given, so this row only displays the plan that GetRunePlan finds for the
    // weapon, and its buttons stay inert.
    if (nowRunePlanItemUI)
        nowRunePlanItemUI->InitOrRefresh(GetRunePlan(*mRefWeapon), nullptr);

    const WeaponRuneCells cells{weaponIcon, runes, holeLocks, skills};
    cells.Show(
        *mRefWeapon, mRefWeapon,
        [self = Weak<RunePlanViewUI>(this)](const Ref<RuneItemUI>& cell) {
            // The window is held weakly: a cell that stores this callback would, with a strong
            // reference, keep alive the window that holds the cell.
            if (const Ref<RunePlanViewUI> window = self.Lock())
                window->OnClickRuneItemUI(cell);
        },
        [self = Weak<RunePlanViewUI>(this)](const Ref<SkillSmallItemUI>& icon) {
            if (const Ref<RunePlanViewUI> window = self.Lock())
                window->OnClickRuneItemUI(icon);
        });

    const Values& values = Values::Get();
    SetText(nameText, WeaponName(*mRefWeapon));
    // The second figure is the highest total over all steps: 10 levels per step and 5 steps would
    // give 50.
    SetText(levelText, ClientText(LevelText, totalLevel(*mRefWeapon), values.levelMaxPerStep * values.weaponStepMax));
    // Step names have consecutive text ids, so step 2 reads text 3903.
    SetText(stepText, ClientText(StepNameBase + mRefWeapon->step));
    for (const Ref<AttributeItemUI>& row : attributes)
        SetActive(row, false);
    for (size_t i = 0; i < values.attrTypes.size() && i < static_cast<size_t>(attributes.Count()); ++i)
        if (const Ref<AttributeItemUI>& row = attributes[static_cast<int>(i)]) {
            SetActive(row, true);
            const ProType type = values.attrTypes[i];
            // There is one value to show here, so 0 and false stand where the preview passes the
            // plan's value and true.
            row->Init(battle::PlaceFightEnum::GetProMsg(type, battle::PlaceFightEnum::NoValue),
                      logic->GetWeaponAllAttributeValue(mRefWeapon, type), 0, false);
        }
}

void RunePlanViewUI::OnClickRuneItemUI(const Ref<RuneItemUI>& runeItemUI) {
    if (runeItemUI)
        ShowRuneTips(runeItemUI->refRune());
}

void RunePlanViewUI::OnClickRuneItemUI(const Ref<SkillSmallItemUI>& skillItemUI) {
    if (skillItemUI)
        ShowSkillTips(skillItemUI->refSkillData());
}

// Null means close, so a click on a cell whose refRune is null puts away the tip that was open.
// ShowSkillTips follows the same rule.
void RunePlanViewUI::ShowRuneTips(const Ref<RuneItem>& rune) {
    if (!passClickTipsRoot)
        return;
    if (!rune) {
        passClickTipsRoot->ClosePassClickTips();
        return;
    }
    if (const Ref<Node> panel = passClickTipsRoot->ShowPassClickTips(RuneTipsPanel))
        if (const Ref<RuneTipsItemUIBase> tip = TipIn<RuneTipsItemUIBase>(*this, panel, RuneTipPath))
            tip->Show(rune);
}

void RunePlanViewUI::ShowSkillTips(const Ref<WeaponSkillData>& skill) {
    if (!passClickTipsRoot)
        return;
    if (!skill) {
        passClickTipsRoot->ClosePassClickTips();
        return;
    }
    if (const Ref<Node> panel = passClickTipsRoot->ShowPassClickTips(SkillTipsPanel))
        if (const Ref<RuneSkillTipsItemUI> tip = TipIn<RuneSkillTipsItemUI>(*this, panel, SkillTipPath))
            tip->Show(skill, false);
}

void RunePlanViewUI::CloseTips() {
    ShowRuneTips(nullptr);
    ShowSkillTips(nullptr);
}

// Runs from the row's preview button. A second click on the selected row is ignored, so its weapon
// isn't computed again.
void RunePlanViewUI::OnClickPlanPreviewBtn(const Ref<RunePlanItemUI>& item) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!item || !mRefWeapon || (mCurrentPlanItem && mCurrentPlanItem == item))
        return;
    if (mCurrentPlanItem)
        mCurrentPlanItem->SetSelect(false);
    item->SetSelect(true);
    mCurrentPlanItem = item;
    // Must be set before RefreshWeaponInfo, which reads it through Target() to decide whether the
    // comparison is visible.
    if (weaponMessage)
        weaponMessage->newHeroWeapon = logic->GetHeroWeapon(item->refRunePlan(), *mRefWeapon);
    RefreshWeaponInfo();
}

// Acts on the row whose button was pressed, which needn't be the selected one;
// OnClickPreviewUsePlanBtn acts on the selected row.
void RunePlanViewUI::OnClickPlanUseBtn(const Ref<RunePlanItemUI>& item) {
    CloseTips();
    if (item)
        UseRunePlan(item->refRunePlan());
}

void RunePlanViewUI::OnClickPreviewUsePlanBtn() {
    if (mCurrentPlanItem)
        UseRunePlan(mCurrentPlanItem->refRunePlan());
}

void RunePlanViewUI::UseRunePlan(const Ref<RunePlan>& plan) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!plan)
        return;
    // ConfirmUsePlanAsync takes no plan and reads this field, so it's set before the call that may
    // lead to the confirmation.
    currentConfirmPlan = plan;
    const List<Guid> worn = logic->GetPlanEquipRuneList(plan->name.str());
    logic->ShowRuneBindHeroViewUI(&worn, [self = Weak<RunePlanViewUI>(this)](bool confirmed) {
        if (const Ref<RunePlanViewUI> window = self.Lock(); window && confirmed)
            window->ConfirmUsePlanAsync(false);
    });
}

// Uses the plan left in currentConfirmPlan and does nothing when CancelUsePlan has cleared it.
Task<> RunePlanViewUI::ConfirmUsePlanAsync(bool isShowExConfirm) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!currentConfirmPlan || !mRefWeapon)
        co_return;
    // Sent before the use request and without waiting for it, so the player's choice to skip the
    // alert today goes out even if using the plan then fails.
    if (noAlertToday && noAlertToday->isOn())
        logic->RequestNotShowPlanTipsToday();
    if (!co_await logic->RequestUseRunePlan(mRefWeapon->weaponID, currentConfirmPlan->name.str()) || !node())
        co_return;
    // Clearing the comparison first means the rebuilt page is drawn with no target; the other way
    // round, RefreshPageView would still show the old comparison.
    ClosePreview();
    RefreshPageView();
    CloseConfirmUsePlanEx();
}

void RunePlanViewUI::OnClickPlanDeleteBtn(const Ref<RunePlanItemUI>& item) {
    CloseTips();
    if (item && item->refRunePlan())
        DeleteRunePlan(item->refRunePlan()->name.str());
}

void RunePlanViewUI::OnClickPreviewDeletePlanBtn() {
    if (mCurrentPlanItem && mCurrentPlanItem->refRunePlan())
        DeleteRunePlan(mCurrentPlanItem->refRunePlan()->name.str());
}

// The name is taken by value because the coroutine goes on after its caller has returned, and the
// rows may be rebuilt while the box is open.
Task<> RunePlanViewUI::DeleteRunePlan(std::string planName) {
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(DeleteBox, true, planName);
    // A box that couldn't be shown counts as a refusal, so a plan is never removed without a yes.
    if (!box || !co_await box->Answer())
        co_return;
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!co_await logic->RequestRemoveRunePlan(planName) || !node())
        co_return;
    ClosePreview();
    RefreshPageView();
}

void RunePlanViewUI::OnClickSavePlanBtn() {
    CloseTips();
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefWeapon)
        return;
    // A full list is reported here, before the save window opens, so the player doesn't type a
    // name in vain.
    if (logic->IsRunePlanAlreadyFull()) {
        MessageBoxMgr::singleton()->ShowTipMsg(PlansFullTip);
        return;
    }
    // The callback is attached after the window has been created; it isn't needed earlier, as it's
    // read only once a save has succeeded.
    if (const Ref<RunePlanSaveUI> save = OpenView<RunePlanSaveUI>(RunePlanSaveUIName, Value(mRefWeapon)))
        save->saveSucCallBack = Bind<&RunePlanViewUI::RefreshPageView>(this);
}

// Fills the separate preview panel. It changes neither newHeroWeapon nor the selected row, so it's
// independent of the comparison a row click brings up.
void RunePlanViewUI::ShowPreview(const Ref<RunePlan>& plan) {
    if (!plan || !planPreviewUI)
        return;
    SetActive(planPreviewUI, true);
    planPreviewUI->Show(mRefWeapon, plan);
}

// With newHeroWeapon null, Target() is null too, and the refresh hides the use and remove buttons
// and the second weapon panel. The row stays marked as selected until RefreshPageView rebuilds the
// list.
void RunePlanViewUI::ClosePreview() {
    if (weaponMessage)
        weaponMessage->newHeroWeapon = nullptr;
    RefreshWeaponInfo();
}

void RunePlanSaveUI::Describe(Class<RunePlanSaveUI>& c) {
    c.Base<View>();
    c.Field<&RunePlanSaveUI::planSavaPanelUI>();
    c.Field<&RunePlanSaveUI::planNameInput>();
    c.Method<&RunePlanSaveUI::OnClickSavePlanOKBtnAsync>();
    c.Method<&RunePlanSaveUI::OnClickSavePlanCancelBtn>();
    c.Method<&RunePlanSaveUI::Return>();
}

void RunePlanSaveUI::CreateImp(const Value& data) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!data.Is<Ref<HeroWeapon>>() || !data.Get<Ref<HeroWeapon>>())
        return;
    mRefWeapon = data.Get<Ref<HeroWeapon>>();
    // Suggests a name numbered one past the current count: with 3 saved plans the text gets 4. The
    // player can overwrite it.
    if (planNameInput)
        planNameInput->SetText(ClientText(DefaultNameText, logic->GetRunePlanCount() + 1));
}

// Sends the runes the weapon has when OK is pressed, not those it had when the window opened, as
// mRefWeapon is a reference to the record. Without an input field the name sent is empty.
Task<> RunePlanSaveUI::OnClickSavePlanOKBtnAsync() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefWeapon)
        co_return;
    const std::string name = planNameInput ? planNameInput->text() : std::string();
    // A failed save leaves the window open with the typed name, so the player can change it and
    // try again.
    if (!co_await logic->RequestSavePlan(name, mRefWeapon->runeGuid) || !node())
        co_return;
    Close();
    if (saveSucCallBack)
        saveSucCallBack();
}

} // namespace game::weapon
