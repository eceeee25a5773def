#pragma once

// A rune plan as a row of the plan window, the row's callbacks, and the panel that previews a plan on a weapon.

#include "base/Callback.h"
#include "heroes/weapons/WeaponRecords.h"
#include "ui/core/UIItemWidget.h"

namespace game::weapon {

class AttributeItemUI;
class RuneItemUI;
class RunePlanItemUI;
class RuneSkillTipsItemUI;
class RuneTipsItemUIBase;
class SkillSmallItemUI;

/// What a plan row's buttons tell their window.
class IClickRunePlanItemDelegate {
public:
    virtual ~IClickRunePlanItemDelegate() = default;
    virtual void OnClickPlanPreviewBtn(const Ref<RunePlanItemUI>& item) = 0;
    virtual void OnClickPlanUseBtn(const Ref<RunePlanItemUI>& item) = 0;
    virtual void OnClickPlanDeleteBtn(const Ref<RunePlanItemUI>& item) = 0;
};

/// One plan: its name, its runes by hole, and marks on the holes that changed since the player last looked.
class RunePlanItemUI final : public UIItemWidget {
public:
    static void Describe(Class<RunePlanItemUI>& c);
    static constexpr const char* Path = "UI/Weapon/RunePlanItem";

    /// Without a delegate the buttons do nothing; `owner` keeps it from outliving its object.
    void InitOrRefresh(const Ref<RunePlan>& runePlan, IClickRunePlanItemDelegate* delegate,
                       const Ref<Object>& owner = {});
    void UpdateLookStatus();
    void SetSelect(bool value);
    void OnClickPreviewBtn();
    void OnClickUseBtn();
    void OnClickDeleteBtn();
    bool isSelect() const { return mIsSelect; }
    const Ref<RunePlan>& refRunePlan() const { return mRefPlan; }

    Ref<Label> nameText;
    Ref<Node> select;
    List<Ref<RuneItemUI>> runeItems;

private:
    IClickRunePlanItemDelegate* Delegate() const;

    bool mIsSelect = false;
    Ref<RunePlan> mRefPlan;
    IClickRunePlanItemDelegate* onClickEventDelegate = nullptr;
    Weak<Object> delegateOwner;
};

/// The weapon's icon, hole locks, runes and skills, as the plan window and the preview show them.
struct WeaponRuneCells {
    Ref<Image> weaponIcon;
    List<Ref<RuneItemUI>> runes;
    List<Ref<Node>> holeLocks;
    List<Ref<SkillSmallItemUI>> skills;

    /// Locks from `weapon`, runes and skills from `worn`.
    void Show(const HeroWeapon& weapon, const Ref<HeroWeapon>& worn, Action<const Ref<RuneItemUI>&> runeClick,
              Action<const Ref<SkillSmallItemUI>&> skillClick) const;
};

/// A plan put onto a weapon: the runes and skills it would give, and the attributes before and after.
class PlanPreviewItemUI final : public UIItemWidget {
public:
    static void Describe(Class<PlanPreviewItemUI>& c);

    void Show(const Ref<HeroWeapon>& weaponData, const Ref<RunePlan>& runePlan);
    void OnClickRuneItemUI(const Ref<RuneItemUI>& runeItemUI);
    void ShowPreviewRuneTips(const Ref<RuneItem>& rune);
    void OnClickSkillItemUI(const Ref<SkillSmallItemUI>& skillItemUI);
    void ShowPreviewSkillTips(const Ref<WeaponSkillData>& skill);
    void CloseTips();

    Ref<Image> weaponIcon;
    List<Ref<RuneItemUI>> runes;
    List<Ref<Node>> holeLocks;
    List<Ref<SkillSmallItemUI>> skills;
    List<Ref<AttributeItemUI>> attributes;
    Ref<Node> tipsRoot;
    Ref<RuneSkillTipsItemUI> skillTipsUI;
    Ref<RuneTipsItemUIBase> runeTipsUI;
    Ref<HeroWeapon> mRefWeapon;
    Ref<RunePlan> mRefRunePlan;
};

} // namespace game::weapon
