#pragma once

// The window that levels one hero's weapon, or evolves it at the top of its step, with what that gives and costs; and
// the rows that compare a weapon skill before and after a rune change.

#include "heroes/weapons/WeaponRecords.h"
#include "ui/windows/View.h"

namespace game {
class ADownButton;
class UINodeChildsTween;
} // namespace game

namespace game::weapon {

struct WeaponSkillCompareData;
class SkillSmallItemUI;

class RuneOperSuccessItemUI;

class WeaponUpgradeViewUI final : public View {
public:
    static void Describe(Class<WeaponUpgradeViewUI>& c);

    static constexpr int LevelText = 3910; // one level
    static constexpr int StepNameBase = 3901;
    static constexpr int UpgradeText = 3928;
    static constexpr int EvolveText = 3929;
    static constexpr int MaterialsBox = 3061;

    void CreateImp(const Value& data) override;
    void Refresh();
    void ShowLevelMax();
    void ShowEnvolve();
    void ShowUpgrade();
    void RefreshAttribute(bool isShowNext, const Ref<HeroWeapon>& copyWeapon);
    void FuncUpCallBack();
    Task<> OnClickUpgradeBtnAsync();
    Task<> OnClickEvolveBtnAsync();
    Task<> RequestEvolveBtnAsync();
    void OnClickCloseBtn() { Close(); }

    Ref<Image> weaponIcon;
    /// The success display, closed whenever new data arrives.
    Ref<RuneOperSuccessItemUI> resultUI;
    Ref<Label> m_name;
    Ref<Label> m_lvNow;
    Ref<Label> m_lvMax;
    Ref<Label> m_jie;
    Ref<Node> slotItem;
    Ref<Node> levelItem;
    Ref<Node> stepItem;
    Ref<Node> levelMaxItem;
    Ref<Label> slotCurLevelText;
    Ref<Label> slotNextLevelText;
    Ref<Label> stepCurStepText;
    Ref<Label> stepNextStepText;
    Ref<Label> levelCurLevelText;
    Ref<Label> levelNextLevelText;
    Ref<Label> levelMaxCurStepText;
    Ref<Label> levelMaxNextStepText;
    Ref<Node> operPanel;
    Ref<Node> allLevelMax;
    List<Ref<Node>> attributes;
    Ref<Label> goldCostText;
    Ref<Node> upgradeCostGroup;
    Ref<Node> envolveCostGroup;
    Ref<Node> itemRoot;
    Ref<ADownButton> funcUpBtn;
    Ref<Label> titleText;
    Ref<UINodeChildsTween> showProTween;
    /// The weapon logic's own record.
    Ref<HeroWeapon> mRefWeaponData;
    /// 0 levels, 1 evolves.
    int _funcUpType = 0;

private:
    void ShowCosts(const List<EnvolveNeedItem>& costs);
    void SetButton(int text);
    void AfterSuccess();
};

/// A skill before and after, with its energy as markers.
class SkillChangeItemUI final : public UIItemWidget {
public:
    static void Describe(Class<SkillChangeItemUI>& c);

    void ShowAndRefresh(const Ref<WeaponSkillCompareData>& compare);

    Ref<Node> newTag;
    Ref<Label> nameText;
    Ref<Label> levelText;
    Ref<Label> descText;
    Ref<Node> energyRoots;
    Ref<Node> increaseTag;
    Ref<Node> decreaseTag;
    Ref<Image> icon;
    Color effectUpperColor = Color::Green;
    Color effectLowerColor = Color::Red;
    Ref<SkillSmallItemUI> skillItemUI;
};

/// A skill's icon and energy before and after.
class SkillChangeItemUI1 final : public UIItemWidget {
public:
    static void Describe(Class<SkillChangeItemUI1>& c);
    static constexpr const char* Path = "UI/Weapon/SkillChangeItemUI1";

    void ShowAndRefresh(const Ref<WeaponSkillCompareData>& compare);

    Ref<Node> newTag;
    Ref<Image> energyIcon1;
    Ref<Image> energyIcon2;
    Ref<Label> energyText1;
    Ref<Label> energyText2;
    Ref<SkillSmallItemUI> skillSmallItemUI1;
    Ref<SkillSmallItemUI> skillSmallItemUI2;
};

} // namespace game::weapon
