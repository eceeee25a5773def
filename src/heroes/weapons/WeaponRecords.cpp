/*
 * Works out what a weapon or rune record is worth by joining its few stored numbers with the
 * configuration tables and the tuning values. A lookup that finds no row yields a neutral result
 * such as 0, -1, an empty string or null, so callers need no check of their own before asking.
 * Edits to a weapon's level, step or holes go through the small mutators here, which mark its
 * skills dirty so that whoever caches them knows to rebuild. The rune readers all start from the
 * template row, and the skill object at the end turns summed rune energy into a level and its
 * texts.
 */
#include "heroes/weapons/WeaponRecords.h"

#include "base/Format.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "heroes/weapons/Values.h"

#include <algorithm>

namespace game::weapon {

// Steps count from 1, so the first adds nothing. With 10 levels per step, level 3 of step 2 gives
// 3 + 1 x 10 = 13.
int totalLevel(const HeroWeapon& weapon) {
    return weapon.level + (weapon.step - 1) * Values::Get().levelMaxPerStep;
}

int weaponLevelMax(const HeroWeapon& weapon) {
    return weapon.step * Values::Get().levelMaxPerStep;
}

std::string WeaponName(const HeroWeapon& weapon) {
    const Ref<weapons_attribute_s_ITEM> row = weapons_attribute_s_Table::Find(weapon.templateID);
    return row ? row->weapons_name : "";
}

// Both bounds matter: maxHoleAmount limits the holes in use, and the size check keeps the index
// inside the list of unlock levels when that list is shorter. It runs before the list is read.
bool IsSlotUnlock(const HeroWeapon& weapon, int index) {
    const Values& values = Values::Get();
    return index >= 0 && index < values.maxHoleAmount && index < static_cast<int>(values.holeUnlockLevel.size()) &&
           totalLevel(weapon) >= values.holeUnlockLevel[static_cast<size_t>(index)];
}

// Tests each hole by itself, so open holes behind a locked one still count, unlike in
// GetSlotNoEquip, which stops at the first locked hole.
int GetUnlockSlotCount(const HeroWeapon& weapon) {
    int count = 0;
    for (int i = 0; i < Values::Get().maxHoleAmount; ++i)
        count += IsSlotUnlock(weapon, i) ? 1 : 0;
    return count;
}

bool GetSlotNoEquip(const HeroWeapon& weapon) {
    for (int i = 0; i < Values::Get().maxHoleAmount && IsSlotUnlock(weapon, i); ++i)
        if (!weapon.runeGuid.ContainsKey(i))
            return true;
    return false;
}

// Checks no limit; the caller must first compare with weaponLevelMax.
void LevelUp(HeroWeapon& weapon) {
    ++weapon.level;
    weapon.isSkillDirty = true;
}

void Envolve(HeroWeapon& weapon) {
    ++weapon.step;
    // Level 0, not 1, keeps the total level unchanged across the step: with 10 levels per step,
    // level 10 of step 1 and level 0 of step 2 both total 10.
    weapon.level = 0;
    weapon.isSkillDirty = true;
}

Guid GetRuneIDByIndex(const HeroWeapon& weapon, int index) {
    const Guid* rune = weapon.runeGuid.Find(index);
    return rune ? *rune : Guid::Empty;
}

// A linear walk over the holes that returns the first match.
int GetRuneIndex(const HeroWeapon& weapon, Guid runeGuid) {
    for (const auto& [index, rune] : weapon.runeGuid)
        if (rune == runeGuid)
            return index;
    return -1;
}

// Replaces whatever the hole held. It checks neither that the hole is open nor that the rune sits
// in another hole, so that is up to the caller.
void AddOrReplaceRune(HeroWeapon& weapon, int index, Guid runeGuid) {
    weapon.runeGuid.Set(index, runeGuid);
    weapon.isSkillDirty = true;
}

void RemoveRune(HeroWeapon& weapon, int index) {
    if (weapon.runeGuid.Remove(index))
        weapon.isSkillDirty = true;
}

void RemoveRuneByGuid(HeroWeapon& weapon, Guid runeGuid) {
    const int index = GetRuneIndex(weapon, runeGuid);
    // -1 means the rune is not worn; the weapon then stays untouched and its skills stay as they
    // were.
    if (index != -1)
        RemoveRune(weapon, index);
}

// Growth rate x (base value at the total level + value of the step), where the growth rate belongs
// to the weapon's template. All three rows are needed, so one missing row makes the whole value 0.
int GetAttributeValue(const HeroWeapon& weapon, ProType type) {
    const Ref<weapons_attribute_ITEM> attribute = weapons_attribute_Table::Find(weapon.templateID);
    const Ref<weapons_lv_ITEM> level = weapons_lv_Table::Find(totalLevel(weapon));
    const Ref<weapons_evolve_ITEM> step = weapons_evolve_Table::Find(weapon.step);
    if (!attribute || !level || !step)
        return 0;
    const float g = attribute->GetGrowthRateByFightProType(type);
    const float b = level->GetBaseValue(type);
    const auto e = static_cast<float>(step->GetEnvolveValue(type));
    const float first = g * b;
    const float second = g * e;
    // The fraction is cut only after adding. With g = 1.5, b = 3 and e = 1 the parts are 4.5 and
    // 1.5, giving 6; cutting each part first would give 5.
    return static_cast<int>(first + second);
}

PropertySet GetBattlePros(const HeroWeapon& weapon) {
    PropertySet pros;
    for (const ProType type : Values::Get().attrTypes)
        pros.Set(type, GetAttributeValue(weapon, type));
    return pros;
}

List<std::pair<std::string, std::string>> GetBattleProMsgs(const List<ProType>& types, const PropertySet& values) {
    List<std::pair<std::string, std::string>> messages;
    for (const ProType type : types) {
        // A missing type still adds an entry, so the result keeps the same length and indexes as
        // `types`.
        const double* value = values.Find(type);
        messages.Add(value ? std::pair{battle::PlaceFightEnum::GetProMsg(type, battle::PlaceFightEnum::NoValue),
                                       Format("{0}", *value)}
                           : std::pair<std::string, std::string>{});
    }
    return messages;
}

// The weapon takes its hero's GUID as its id, which is how the two are matched. A fresh weapon
// starts at level 1, whereas an evolved one restarts at 0.
Ref<HeroWeapon> NewWeapon(Guid heroGuid, int templateID) {
    const Ref<HeroWeapon> weapon = New<HeroWeapon>();
    weapon->weaponID = heroGuid;
    weapon->templateID = templateID;
    weapon->level = 1;
    weapon->step = 1;
    return weapon;
}

// The dirty flag is not carried over: the copy keeps the value that a new record starts with. A
// field added to the record must be added here too if copies need it.
Ref<HeroWeapon> Clone(const HeroWeapon& weapon) {
    const Ref<HeroWeapon> copy = New<HeroWeapon>();
    copy->weaponID = weapon.weaponID;
    copy->templateID = weapon.templateID;
    copy->level = weapon.level;
    copy->step = weapon.step;
    copy->runeGuid = weapon.runeGuid;
    return copy;
}

Ref<HeroWeapon> ClonePlan(const HeroWeapon& weapon, const Ref<RunePlan>& plan) {
    // The holes are copied: the preview never changes them, and a copy cannot change the plan behind its back.
    const Ref<HeroWeapon> copy = Clone(weapon);
    copy->runeGuid = plan ? plan->runeDic : Dict<int, Guid>{};
    return copy;
}

Ref<RunePlan> GetRunePlan(const HeroWeapon& weapon) {
    const Ref<RunePlan> plan = New<RunePlan>();
    plan->runeDic = weapon.runeGuid;
    return plan;
}

Ref<HeroWeapon> GetCopyWeaponData(const Ref<HeroWeapon>& weapon) {
    if (!weapon)
        return nullptr;
    const Ref<HeroWeapon> copy = Clone(*weapon);
    // Only the copy loses its id, so it no longer names a hero; the source is unchanged.
    copy->weaponID = Guid::Empty;
    return copy;
}

Ref<rune_attribute_ITEM> tmpItem(const backpack::ItemData& rune) {
    return rune_attribute_Table::Find(rune.templateID);
}

int RuneType(const backpack::ItemData& rune) {
    const Ref<rune_attribute_ITEM> row = tmpItem(rune);
    return row ? row->rune_type_id : -1;
}

int RuneLevel(const backpack::ItemData& rune) {
    const Ref<rune_attribute_ITEM> row = tmpItem(rune);
    return row ? row->rune_lv : 0;
}

int RuneEnergy(const backpack::ItemData& rune) {
    const Ref<rune_attribute_ITEM> row = tmpItem(rune);
    return row ? row->rune_energy_lv : 0;
}

std::string RuneName(int templateID) {
    const Ref<rune_attribute_s_ITEM> row = rune_attribute_s_Table::Find(templateID);
    return row ? row->name : "";
}

std::string RuneTypeDesc(int type) {
    const Ref<rune_type_s_ITEM> row = rune_type_s_Table::Find(type);
    return row ? row->type_des : "";
}

// The rune's own GUID goes along so that the converter can find the hero who wears it.
double GetAttributeValue(const backpack::ItemData& rune, ProType type, const RuneHeroPro& converter) {
    const Ref<rune_attribute_ITEM> row = tmpItem(rune);
    return row ? row->GetGrowthRateByFightProType(type, rune.UUID, converter) : 0;
}

// For a template with no actual rune behind it: the empty GUID stands in, so no wearer can be
// found through it.
float GetAttributeValue(int templateID, ProType type, const RuneHeroPro& converter) {
    const Ref<rune_attribute_ITEM> row = rune_attribute_Table::Find(templateID);
    return row ? static_cast<float>(row->GetGrowthRateByFightProType(type, Guid::Empty, converter)) : 0;
}

PropertySet GetBattlePros(const backpack::ItemData& rune, const RuneHeroPro& converter) {
    PropertySet pros;
    for (const ProType type : Values::Get().attrTypes)
        pros.Set(type, GetAttributeValue(rune, type, converter));
    const Ref<rune_attribute_ITEM> row = tmpItem(rune);
    // The special attribute needs the rune exactly at the top level, with both a type and an
    // amount above 0. It is set after the loop, so it would replace an own attribute of the same
    // type rather than add to it.
    if (row && row->rune_lv == Values::Get().runeLevelMax && row->attr_type > 0 && row->attrvalue > 0)
        pros.Set(ProType{row->specialAttType()}, row->attrvalue);
    return pros;
}

// The cost is keyed by the rune's current level, that of refining by its current energy. A missing
// cost row also gives 0, so 0 does not prove that a row exists.
int upgradeNeedGold(const backpack::ItemData& rune) {
    const Ref<rune_lv_ITEM> row = rune_lv_Table::Find(RuneLevel(rune));
    return row ? row->gold : 0;
}

int refineNeedGold(const backpack::ItemData& rune) {
    const Ref<rune_refine_ITEM> row = rune_refine_Table::Find(RuneEnergy(rune));
    return row ? row->gold : 0;
}

bool GetRuneLvIsMax(const backpack::ItemData& rune) {
    return RuneLevel(rune) >= Values::Get().runeLevelMax;
}

// Looks for the row of the same type and rarity one level up. The item gets a new GUID and a count
// of 1, so it is never mistaken for the rune it was derived from.
Ref<RuneItem> GetNextRuneItem(const backpack::ItemData& rune) {
    const Ref<rune_attribute_ITEM> row = tmpItem(rune);
    const Ref<rune_attribute_Table> table = rune_attribute_Table::singleton();
    if (!row || !table || GetRuneLvIsMax(rune))
        return nullptr;
    const Ref<rune_attribute_ITEM> next = table->GetRuneByLvType(row->rune_type_id, row->rune_lv + 1, row->rarity);
    if (!next)
        return nullptr;
    const Ref<RuneItem> item = New<RuneItem>();
    item->UUID = Guid::NewGuid();
    item->templateID = next->id;
    item->count = 1;
    item->quality = next->I_qlty();
    item->itemType = backpack::ItemType::Item_Rune;
    return item;
}

// Whole multiples of the energy per level, capped at the maximum. With 10 per level and a maximum
// of 3, energy 25 gives level 2 and energy 45 gives 3. The zero check prevents a division by zero.
int WeaponSkillData::CountLevel() const {
    const Values& values = Values::Get();
    if (values.skillEnergyPerLevel == 0)
        return 0;
    return std::min(values.skillLevelMax, energyAmount / values.skillEnergyPerLevel);
}

bool WeaponSkillData::GetIsMaxLevel() const {
    return CountLevel() == Values::Get().skillLevelMax;
}

// With 10 per level, energy 25 needs 5 more, and energy 20 needs a full 10, not 0. The level cap
// plays no part here, so ask GetIsMaxLevel first.
int WeaponSkillData::GetNextLevelEnergy() const {
    const int perLevel = Values::Get().skillEnergyPerLevel;
    return perLevel == 0 ? 0 : perLevel - energyAmount % perLevel;
}

// skillID is a rune type, so its row must first be translated into the battle skill's id. Only a
// found description is kept; a null result is looked up again on the next call.
Ref<battle::ISkillMsg> WeaponSkillData::skillMsg() {
    if (_skillMsg)
        return _skillMsg;
    const Ref<rune_type_ITEM> row = rune_type_Table::Find(skillID);
    if (!row)
        return nullptr;
    _skillMsg = battle::BattlePublic::GetSkillMsgData(row->skill_id);
    return _skillMsg;
}

std::string WeaponSkillData::GetName() {
    const Ref<battle::ISkillMsg> msg = skillMsg();
    return msg ? msg->I_name() : "";
}

std::string WeaponSkillData::lv1Desc() {
    const Ref<battle::ISkillMsg> msg = skillMsg();
    return msg ? msg->GetLevelTip(1) : "";
}

std::string WeaponSkillData::lv2Desc() {
    const Ref<battle::ISkillMsg> msg = skillMsg();
    return msg ? msg->GetLevelTip(2) : "";
}

std::string WeaponSkillData::lv3Desc() {
    const Ref<battle::ISkillMsg> msg = skillMsg();
    return msg ? msg->GetLevelTip(3) : "";
}

std::string WeaponSkillData::GetRefSkillLvDesc() {
    const Ref<battle::ISkillMsg> msg = skillMsg();
    return msg ? msg->GetAllLevelTip(skillLevel(), LevelPro) : "";
}

// Starts the total with this rune's energy alone; RuneSkills adds that of further runes of the
// type.
Ref<WeaponSkillData> GetWeaponSkillData(const Ref<RuneItem>& rune) {
    return rune ? New<WeaponSkillData>(rune, RuneType(*rune), RuneEnergy(*rune)) : nullptr;
}

} // namespace game::weapon
