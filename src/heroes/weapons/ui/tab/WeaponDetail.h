#pragma once

// The weapon tab of the grow-up window: the weapon of the hero on screen, its holes with their runes, its skills and
// its information panel; from here the player opens the change, plan, upgrade and combination windows.

#include "heroes/grow_up/api/MenuDetail.h"
#include "heroes/weapons/ui/tips/RuneTipsItemUI.h"

namespace game {
class AButton;
}

namespace game::weapon {

class AttributeItemUI;
class RuneItemUI;
class SkillSmallItemUI;
class WeaponMessageUI;

class WeaponDetail final : public grow_up::MenuDetail, public IRuneTipsClickEventDelegate {
public:
    static void Describe(Class<WeaponDetail>& c);

    // Client strings.
    static constexpr int LevelLineText = 3901; // (total level, cap of the step); plus a step, that step's name
    static constexpr int UpgradeText = 3928;
    static constexpr int EvolveText = 3929;
    // Messages.
    static constexpr int HoleLockedTip = 3012;
    static constexpr int HoleOpensAtTip = 3051;
    static constexpr int RulesBox = 3052;
    static constexpr int NothingToTakeOffTip = 3060;

    void Init(hero::HeroGrowUpMenuType type, grow_up::HeroGrowUpInfoState state,
              const Ref<money::ITopMoneyTitle>& topMoneyTitle) override;
    void Open() override;
    void Close() override;
    void Refresh(int heroTemplateId, bool change) override;
    void OnClickRuneTipsRefBtn() override;

    void RefreshWeapon();
    void WeaponChange();
    void ShowRuneTips(int hole, const Ref<RuneItem>& rune);
    void ShowSkillTips(const Ref<WeaponSkillData>& skill);
    void OnClickHole1RuneItemUI(const Ref<RuneItemUI>& cell);
    void OnClickHole2RuneItemUI(const Ref<RuneItemUI>& cell);
    void OnClickHole3RuneItemUI(const Ref<RuneItemUI>& cell);
    void OnClickHole4RuneItemUI(const Ref<RuneItemUI>& cell);
    void OnClickHole5RuneItemUI(const Ref<RuneItemUI>& cell);
    void OnClickSkillIconItemUI(const Ref<SkillSmallItemUI>& icon);
    void OnClickHoleBtnIndex(int hole);
    void OnClickLockBtnIndex(int hole);
    void OnClickHole1Btn() { OnClickHoleBtnIndex(0); }
    void OnClickHole2Btn() { OnClickHoleBtnIndex(1); }
    void OnClickHole3Btn() { OnClickHoleBtnIndex(2); }
    void OnClickHole4Btn() { OnClickHoleBtnIndex(3); }
    void OnClickHole5Btn() { OnClickHoleBtnIndex(4); }
    void OnClickRunePlanBtn();
    void OnClickUpgradeWeaponBtn();
    void OnClickRuneFactoryBtn();
    /// A window by name, without data: the template's way to the rune factory.
    void OpenUI(const std::string& uiName);
    void AllTakeOffRune();
    void AllTakeOffBtnStatus();

    Ref<Image> weaponIcon;
    List<Ref<RuneItemUI>> runes;
    List<Ref<Node>> holeLocks;
    List<Ref<SkillSmallItemUI>> skills;
    Ref<Label> nameText;
    Ref<Label> levelText;
    Ref<Label> stepText;
    Ref<Label> upgradeBtnText;
    List<Ref<AttributeItemUI>> attributes;
    Ref<WeaponMessageUI> weaponMessageUI;
    Ref<HeroWeapon> current;
    int64_t heroV = 0;
    int runeChooseIndex = -1;
    Ref<AButton> allTakeOffBtn;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void DestroyImp() override;

    Routine ShowBattleChange();
    void CloseUpgradeWindow();
};

} // namespace game::weapon
