#pragma once

// The rune plan window: a weapon with its runes, skills and attributes, every saved plan, and a comparison of the
// weapon with a chosen plan; plans are used, deleted or saved from here. Opened as "RunesPlanUI" with the weapon. The
// save window names the weapon's runes as a new plan.

#include "base/Callback.h"
#include "base/Task.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/ui/plans/RunePlanItemUI.h"
#include "ui/windows/View.h"

namespace game {
class AToggle;
class InputField;
class PassClickTipsRootItem;
} // namespace game

namespace game::money {
class ITopMoneyTitle;
}

namespace game::weapon {

class WeaponMessageUI;

class RunePlanViewUI final : public View, public IClickRunePlanItemDelegate {
public:
    static void Describe(Class<RunePlanViewUI>& c);

    static constexpr int LevelText = 3901;
    static constexpr int StepNameBase = 3901;
    static constexpr int DeleteBox = 3041;
    static constexpr int PlansFullTip = 3006;
    static constexpr const char* RuneTipsPanel = "RuneTipsRoot";
    static constexpr const char* SkillTipsPanel = "RuneSkillTipsRoot";
    static constexpr const char* RuneTipPath = "UI/Weapon/RuneTipsItemUIBase";
    static constexpr const char* SkillTipPath = "UI/Weapon/SkillTipsItemUI";

    void CreateImp(const Value& data) override;
    void CreateImp() override {}
    void RefreshPageView();
    void RefreshWeaponInfo();
    void OnClickRuneItemUI(const Ref<RuneItemUI>& runeItemUI);
    void OnClickRuneItemUI(const Ref<SkillSmallItemUI>& skillItemUI);
    void ShowRuneTips(const Ref<RuneItem>& rune);
    void ShowSkillTips(const Ref<WeaponSkillData>& skill);
    void OnClickPlanPreviewBtn(const Ref<RunePlanItemUI>& item) override;
    void OnClickPlanUseBtn(const Ref<RunePlanItemUI>& item) override;
    void OnClickPlanDeleteBtn(const Ref<RunePlanItemUI>& item) override;
    void OnClickPreviewUsePlanBtn();
    void OnClickPreviewDeletePlanBtn();
    void UseRunePlan(const Ref<RunePlan>& plan);
    Task<> ConfirmUsePlanAsync(bool isShowExConfirm);
    /// Forgets the plan that waits for the confirmation.
    void CancelUsePlan(bool isShowExConfirm) { currentConfirmPlan = nullptr; }
    Task<> DeleteRunePlan(std::string planName);
    void OnClickConfirmExOKBtn() { ConfirmUsePlanAsync(true); }
    void OnClickConfirmExCancelBtn() { CancelUsePlan(true); }
    void CloseConfirmUsePlanEx() {}
    void OnClickSavePlanBtn();
    void OnClickSavePlanTipBtn() { OnClickSavePlanBtn(); }
    void PreviewRunePlan(const Ref<RunePlan>& plan) { ShowPreview(plan); }
    void ShowPreview(const Ref<RunePlan>& plan);
    void ClosePreview();
    void Return() { Close(); }

    Ref<Node> moneyTitleRoot;
    Ref<Node> planItemsRoot;
    Ref<Label> curNumText;
    Ref<Label> maxNumText;
    Ref<PlanPreviewItemUI> planPreviewUI;
    Ref<Image> weaponIcon;
    List<Ref<RuneItemUI>> runes;
    List<Ref<Node>> holeLocks;
    List<Ref<SkillSmallItemUI>> skills;
    Ref<Label> nameText;
    Ref<Label> levelText;
    Ref<Label> stepText;
    List<Ref<AttributeItemUI>> attributes;
    Ref<Label> alertUsePlanText;
    Ref<AToggle> noAlertToday;
    List<Ref<Node>> heroGroup;
    List<Ref<Node>> usedRuneGroup;
    List<Ref<Node>> staticLineGroup;
    Ref<PassClickTipsRootItem> passClickTipsRoot;
    Ref<WeaponMessageUI> weaponMessage;
    Ref<WeaponMessageUI> weaponMessageChoose;
    Ref<RunePlanItemUI> nowRunePlanItemUI;
    Ref<Node> saveBtnObj;
    Ref<Node> removeBtnObj;
    Ref<Node> useBtnObj;
    Ref<money::ITopMoneyTitle> topMoneyTitle;

    Ref<HeroWeapon> mRefWeapon;
    /// The plan that waits for the use to be confirmed.
    Ref<RunePlan> currentConfirmPlan;
    Ref<RunePlanItemUI> mCurrentPlanItem;

private:
    /// The weapon with the chosen plan's runes; null while none is chosen.
    Ref<HeroWeapon> Target() const;
    void CloseTips();
};

/// Names the weapon's current runes and saves them as a plan.
class RunePlanSaveUI final : public View {
public:
    static void Describe(Class<RunePlanSaveUI>& c);

    static constexpr int DefaultNameText = 3921;

    void CreateImp(const Value& data) override;
    void CreateImp() override {}
    Task<> OnClickSavePlanOKBtnAsync();
    void OnClickSavePlanCancelBtn() { Close(); }
    void Return() { Close(); }

    Ref<Node> planSavaPanelUI;
    Ref<InputField> planNameInput;
    Ref<HeroWeapon> mRefWeapon;
    /// Called after a successful save; set by the opener.
    Action<> saveSucCallBack;
};

} // namespace game::weapon
