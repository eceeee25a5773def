#pragma once

// The weapon and rune rules that the client shares with the server. Every rule is a check and an apply step: a request
// sends nothing unless its check gives Success, and applies the step once the server agrees. The apply steps run the
// check again, so a state that moved on meanwhile changes nothing.

#include "base/Dict.h"
#include "base/Enum.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/api/WeaponShare.h"
#include "records/weapon/WeaponData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/system_open/api/ISystemOpenLogic.h"

#include <optional>

namespace game::weapon {

GAME_ENUM(ECheckUpgradeWeapon, Fail_Level_Max = 0, Fail_Total_Level_Is_Max = 1, Fail_Total_Level_Is_HeroMax = 2,
          Success = 3);
GAME_ENUM(ECheckEnvolveWeapon, Fail_Level_Not_Max = 0, Fail_Step_Is_Max = 1, Success = 2);
GAME_ENUM(ECheckEquipOrChangeRune, Fail_Rune_Not_Exist = 0, Fail_Hole_Index_Invalidate = 1, Fail_Rune_Already_Equip = 2,
          Fail_Hole_Not_Unlock = 3, Success = 4);
GAME_ENUM(ECheckUpgradeRune, Fail_Already_Equip = 0, Fail_Main_Rune_Not_Exsit = 1, Fail_Material_Rune_Not_Exsit = 2,
          Fail_Level_Not_Equal_Main = 3, Fail_Type_Equal_Main = 4, Fail_Rune_Level_Max = 5, Success = 6);
GAME_ENUM(ECheckRefineRune, Fail_Already_Equip = 0, Fail_Main_Rune_Not_Exsit = 1, Fail_Material_Rune_Not_Exsit = 2,
          Fail_Type_Not_Equal_Main = 3, Fail_Energy_Not_Equal_Main = 4, Fail_Rune_Energy_Max = 5, Success = 6);
GAME_ENUM(ECheckTransRunesToChips, Fail_Chips_Already_Max = 0, Fail_Rune_Not_Exist = 1, Fail_Rune_Is_Equip = 2,
          Success = 3);
GAME_ENUM(ECheckGainTransRune, Fail_Index_Invalidate = 0, Fail_Chip_Not_Enough = 1, Success = 2);
GAME_ENUM(ECheckAddRunePlan, Fail_Plan_Is_Full = 0, Fail_Name_Is_Repeat = 1, Fail_Hole_Index_InValidate = 2,
          Fail_Rune_Not_Exist = 3, Fail_Name_Is_Empty = 4, Fail_Name_Is_Sensitivity = 5, Fail_Runes_Are_Empty = 6,
          Success = 7);
GAME_ENUM(ECheckModifyRunePlan, Fail_Hole_Index_InValidate = 0, Fail_Rune_Not_Exist = 1, Fail_Not_Exist = 2,
          Success = 3);
GAME_ENUM(ECheckUseRunePlan, Fail_Hole_Not_Unlock = 0, Fail_Plan_Not_Exist = 1, Success = 2);

class WeaponLogicPublic : public PlayerLogicPublic,
                          public hero::ICalculateProsTemplates,
                          public hero::IGetSkillTemplates {
public:
    WeaponLogicPublic();

    // Weapons (the hero's GUID names its weapon).

    /// Made on first request for an owned hero with a hero row; null otherwise.
    Ref<HeroWeapon> GetWeapon(Guid heroGuid);
    ECheckUpgradeWeapon CheckUpgradeWeapon(Guid heroGuid);
    void UpgradeWeapon(Guid heroGuid);
    ECheckEnvolveWeapon CheckEnvolveWeapon(Guid heroGuid);
    void EnvolveWeapon(Guid heroGuid);
    /// Item to count that pays for evolving out of `step`; nothing when the bag cannot pay.
    std::optional<Dict<int, int>> GetEnvolveWeaponCostItems(int step) const;
    /// Rebuilds the hero's skills, then its battle value in the next frame.
    void HeroChangeProperty(Guid heroGuid);
    void WeaponesOpen(int systemID);
    void WeaponeOpen(Guid heroGuid);

    // Runes.

    /// Null unless the bag holds a rune of that GUID.
    Ref<RuneItem> GetRune(Guid runeGuid) const;
    List<Ref<RuneItem>> GetAllRuneItems(const std::function<bool(const RuneItem&)>& filter = {}) const;
    /// Null for a rune that nobody wears.
    Ref<HeroWeapon> GetRuneEquipWeapon(Guid runeGuid);
    bool CheckWeaponIndexValidate(int index) const;
    bool CheckWeaponIndexUnlock(Guid heroGuid, int index);
    bool IsHoleEquipRune(Guid heroGuid, int index);
    ECheckEquipOrChangeRune CheckEquipOrChangeRune(Guid heroGuid, int index, Guid runeGuid);
    /// The rune now in the hole; empty when the check fails.
    Guid EquipOrChangeRune(Guid heroGuid, int index, Guid runeGuid);
    virtual Guid EquipNewRune(Guid runeGuid) { return runeGuid; }
    void UnEquipRune(Guid heroGuid, int index);
    ECheckUpgradeRune CheckUpgradeRune(Guid mainRuneID, Guid materialRuneID);
    void UpgradeRune(Guid mainGuid, Guid materialGuid);
    ECheckRefineRune CheckRefineRune(Guid mainRuneID, Guid materialRuneID);
    void RefineRune(Guid mainGuid, Guid materialGuid);
    ECheckTransRunesToChips CheckTransRunesToChips(const List<Guid>& runes);
    /// The chips actually added.
    int TransRunesToChips(int chips);
    int GetTotalChips() const { return data().chipsAmount; }
    ECheckGainTransRune CheckGainTransRune(int index) const;
    void SetTransRune1(const Ref<RuneItemShownData>& shown);
    void SetTransRune2(const Ref<RuneItemShownData>& shown);
    void SetTransRune3(const Ref<RuneItemShownData>& shown);
    Ref<RuneItemShownData> GetTransRune1() const { return data().transRune1; }
    Ref<RuneItemShownData> GetTransRune2() const { return data().transRune2; }
    Ref<RuneItemShownData> GetTransRune3() const { return data().transRune3; }
    /// Ends the cycle once all three draws are taken.
    void ResetTrans();
    /// Of the runes on the weapon's holes that are in the bag, those of the rune's type.
    HoleMap GetSameTypeRune(const HeroWeapon& weapon, Guid runeGuid) const;
    HoleMap GetSameTypeRune(const HeroWeapon& weapon, int type) const;

    // Plans.

    bool IsHavePlan(const std::string& name) const { return data().runePlans.ContainsKey(name); }
    Ref<RunePlan> GetRunePlan(const std::string& name) const;
    List<Ref<RunePlan>> GetAllRulePlans() const { return data().runePlans.Values(); }
    /// Plan name to hole; null when no plan holds the rune.
    const Dict<std::string, int>* GetRunePlainPosMsg(Guid runeGuid) const { return runePlanDic.Find(runeGuid); }
    void AddRunePlanDic(const Ref<RunePlan>& plan);
    void RemoveRunePlanDic(const Ref<RunePlan>& plan);
    ECheckAddRunePlan CheckAddRunePlan(const std::string& name, const HoleMap* runes) const;
    void AddRunePlan(const Ref<RunePlan>& plan);
    void RemoveRunePlan(const std::string& name);
    ECheckModifyRunePlan CheckModifyRunePlan(const std::string& name, const HoleMap* runes) const;
    Ref<RunePlan> ModifyPlan(const std::string& name, const HoleMap* runes);
    void LookPlan(const std::string& name);
    ECheckUseRunePlan CheckUseRunePlan(Guid heroGuid, const std::string& planName);
    void UsePlan(Guid heroGuid, const std::string& name);
    /// The plan's runes that some weapon wears now, in hole order.
    List<Guid> GetPlanEquipRuneList(const std::string& name);
    void SetIsShowPlanTipsToday(bool isShow) { data().isShowPlanTipsToday = isShow; }
    /// A preview of `weapon` wearing the plan; kept as the plan's last preview.
    Ref<HeroWeapon> GetHeroWeapon(const Ref<RunePlan>& plan, const HeroWeapon& weapon);

    // Contributions to heroes.

    PropertySet GetPros(hero::IHeroPublic& hero) override;
    hero::SkillLevels GetSkills(hero::IHeroPublic& hero) override;
    PropertySet GetHeroWeaponAllBattlePros(const Ref<HeroWeapon>& weapon);
    double GetAllRuneFightProValue(const HeroWeapon& weapon, ProType type) const;
    /// Weapon plus runes as the screens show it; 0 for null.
    double GetWeaponAllAttributeValue(const Ref<HeroWeapon>& weapon, ProType type);
    /// The wearing hero's flat amount of a rune's rate; null for a rune that nobody wears.
    Ref<ProTypeItem> GetRuneHeroPro(Guid runeGuid, ProType type, double value);
    RuneHeroPro converter();
    /// The skill cache, rebuilt when dirty; null for null.
    SkillDic* GetWeaponSkillDic(const Ref<HeroWeapon>& weapon);
    List<Ref<WeaponSkillData>> GetSkills(const Ref<HeroWeapon>& weapon);
    /// The skill that a worn rune belongs to; null for an unworn one.
    Ref<WeaponSkillData> GetSkillData(Guid runeGuid);
    Ref<WeaponSkillData> GetSkillData(const Ref<HeroWeapon>& weapon, int skillID);
    /// The weapon and its worn runes in the bag, the runes through their hero; holes past the last left out.
    PropertySet GetAllEquipBattlePros(const HeroWeapon& weapon);
    std::array<float, 4> GetAllRuneGrowthRates(const HeroWeapon& weapon) const;
    /// The rune's combat power as its hero wears it.
    int64_t fightScore(const RuneItem& rune);
    int64_t GetBattleFightScore(const RuneItem& rune) { return fightScore(rune); }

    SavedData<WeaponDatas> db{this};
    Ref<backpack::IBackPackPublicLogic> backPackPublicLogic;
    Weak<hero::IHeroPublicLogic> heroPublicLogic;
    Ref<system_open::ISystemOpenPublicLogic> systemOpenPublicLogic;
    Dict<Guid, Guid> runeEquipDic;
    Dict<Guid, Dict<std::string, int>> runePlanDic;

protected:
    void Load() override;
    void OnStart() override;

    UserWeaponData& data() const;
    Ref<hero::IHeroPublic> HeroOf(Guid heroGuid) const;
    /// The bag's runes, for the shared rules.
    RuneOf RuneLookup() const;

private:
    PropertySet weaponNullPros;
    /// By weapon, for the weapons of the block; a weapon outside it (a preview) gets a fresh map each time.
    Dict<Guid, SkillDic> skillCaches;
    SkillDic previewSkills;
};

} // namespace game::weapon
