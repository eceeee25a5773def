#pragma once

// What the weapon and rune records do with the tables and the values. A rune's level, energy and type are those of its
// template row: a rune that changes them becomes an item of another template.

#include "base/Dict.h"
#include "base/Guid.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "heroes/weapons/Tables.h"
#include "records/weapon/WeaponData.h"

#include <array>
#include <string>

namespace game::battle {
class ISkillMsg;
}

namespace game::weapon {

using battle::PropertySet;

// A weapon.

/// `level` + (`step` - 1) x levelMaxPerStep.
int totalLevel(const HeroWeapon& weapon);
/// The total level at which the current step is full.
int weaponLevelMax(const HeroWeapon& weapon);
/// Empty without a text row.
std::string WeaponName(const HeroWeapon& weapon);
bool IsSlotUnlock(const HeroWeapon& weapon, int index);
int GetUnlockSlotCount(const HeroWeapon& weapon);
inline int unlockSlotCount(const HeroWeapon& weapon) {
    return GetUnlockSlotCount(weapon);
}
/// Whether the first run of open holes has one without a rune.
bool GetSlotNoEquip(const HeroWeapon& weapon);
void LevelUp(HeroWeapon& weapon);
void Envolve(HeroWeapon& weapon);
/// Empty for an empty hole.
Guid GetRuneIDByIndex(const HeroWeapon& weapon, int index);
/// -1 when the weapon does not wear it.
int GetRuneIndex(const HeroWeapon& weapon, Guid runeGuid);
void AddOrReplaceRune(HeroWeapon& weapon, int index, Guid runeGuid);
/// Marks the skills dirty only when something was removed.
void RemoveRune(HeroWeapon& weapon, int index);
void RemoveRuneByGuid(HeroWeapon& weapon, Guid runeGuid);
/// The weapon's own value of one attribute; 0 when a row is missing.
int GetAttributeValue(const HeroWeapon& weapon, ProType type);
/// The four own attributes.
PropertySet GetBattlePros(const HeroWeapon& weapon);
/// Pairs of (display name, value) per type in order; an empty pair where `values` lacks the type.
List<std::pair<std::string, std::string>> GetBattleProMsgs(const List<ProType>& types, const PropertySet& values);
/// A copy with its own hole map; dirty.
Ref<HeroWeapon> Clone(const HeroWeapon& weapon);
/// A preview that shares the plan's hole map.
Ref<HeroWeapon> ClonePlan(const HeroWeapon& weapon, const Ref<RunePlan>& plan);
/// A nameless plan of the weapon's holes.
Ref<RunePlan> GetRunePlan(const HeroWeapon& weapon);
/// A copy without an id; null for null.
Ref<HeroWeapon> GetCopyWeaponData(const Ref<HeroWeapon>& weapon);
Ref<HeroWeapon> NewWeapon(Guid heroGuid, int templateID);

// A rune.

/// Its template row, or null.
Ref<rune_attribute_ITEM> tmpItem(const backpack::ItemData& rune);
/// -1 without a row.
int RuneType(const backpack::ItemData& rune);
int RuneLevel(const backpack::ItemData& rune);
int RuneEnergy(const backpack::ItemData& rune);
std::string RuneName(int templateID);
/// The type's description; empty without a row.
std::string RuneTypeDesc(int type);
double GetAttributeValue(const backpack::ItemData& rune, ProType type, const RuneHeroPro& converter);
float GetAttributeValue(int templateID, ProType type, const RuneHeroPro& converter);
/// The four own attributes, and the special one at the highest level.
PropertySet GetBattlePros(const backpack::ItemData& rune, const RuneHeroPro& converter);
int upgradeNeedGold(const backpack::ItemData& rune);
int refineNeedGold(const backpack::ItemData& rune);
bool GetRuneLvIsMax(const backpack::ItemData& rune);
/// The rune one level higher, in no bag; null at the top or without such a row.
Ref<RuneItem> GetNextRuneItem(const backpack::ItemData& rune);
/// Always 0: runes give no chips by themselves.
constexpr int piecesValue = 0;

// A drawn rune, before it is in the bag.

inline std::string RuneName(const RuneItemShownData& shown) {
    return RuneName(shown.templateID);
}
/// Always 0.
inline int64_t fightScore(const RuneItemShownData&) {
    return 0;
}
inline float GetAttributeValue(const RuneItemShownData& shown, ProType type, const RuneHeroPro& converter) {
    return GetAttributeValue(shown.templateID, type, converter);
}

/// The skill of one rune type on one weapon, fed by the energies of all its runes of that type.
class WeaponSkillData : public Object {
public:
    WeaponSkillData(const Ref<RuneItem>& rune, int skillID, int energyAmount)
        : rune(rune), skillID(skillID), energyAmount(energyAmount) {}

    int skillLevel() const { return CountLevel(); }
    int CountLevel() const;
    bool GetIsMaxLevel() const;
    /// The energy still missing to the next level.
    int GetNextLevelEnergy() const;
    /// Null without a type row.
    Ref<battle::ISkillMsg> skillMsg();
    std::string GetName();
    std::string skillName() { return GetName(); }
    std::string overDesc() const { return RuneTypeDesc(skillID); }
    std::string lv1Desc();
    std::string lv2Desc();
    std::string lv3Desc();
    std::string GetRefSkillLvDesc();

    /// The first rune of the type that was met.
    Weak<RuneItem> rune;
    int skillID = 0; // the rune type
    int energyAmount = 0;
    std::string LevelPro;

private:
    Ref<battle::ISkillMsg> _skillMsg;
};

Ref<WeaponSkillData> GetWeaponSkillData(const Ref<RuneItem>& rune);

} // namespace game::weapon
