/*
 * Computes what a weapon and its runes give a hero, as attributes and as skill levels. Runes are
 * reached only through the passed `runeOf`, so the same sums work on any store of runes, and a
 * hole whose rune it cannot find adds nothing.
 */
#include "heroes/weapons/api/WeaponShare.h"

#include "battle/rules/tables/ISkillMsg.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::weapon {

int WeaponSystemID() {
    return Values::Get().systemOpenID;
}

Ref<HeroWeapon> StartingWeapon(Guid heroGuid, int heroId) {
    const Ref<hero_ITEM> row = HeroTable::Find(heroId);
    return row ? NewWeapon(heroGuid, row->weapons_id) : nullptr;
}

hero::PropertySet WeaponShare(const HeroWeapon& weapon, const RuneOf& runeOf) {
    hero::PropertySet pros;
    const Values& values = Values::Get();
    for (const ProType type : values.attrTypes)
        pros.Set(type, GetAttributeValue(weapon, type));
    for (const ProType type : values.excelAttrTypes)
        pros.Set(type, RuneFightProValue(weapon, type, runeOf));
    // Starts past the indexes that the excel list covers: with 2 excel and 5 special types, only
    // special entries 2, 3 and 4 are set here.
    for (size_t i = values.excelAttrTypes.size(); i < values.specialAttrTypes.size(); ++i)
        pros.Set(values.specialAttrTypes[i], RuneFightProValue(weapon, values.specialAttrTypes[i], runeOf));
    return pros;
}

double RuneFightProValue(const HeroWeapon& weapon, ProType type, const RuneOf& runeOf) {
    double sum = 0;
    for (const auto& [hole, guid] : weapon.runeGuid)
        if (const Ref<RuneItem> rune = runeOf(guid))
            if (const Ref<rune_attribute_ITEM> row = tmpItem(*rune))
                sum += row->GeFightProType(type);
    return sum;
}

Dict<int, Ref<WeaponSkillData>> RuneSkills(const HeroWeapon& weapon, const RuneOf& runeOf) {
    Dict<int, Ref<WeaponSkillData>> skills;
    for (const auto& [hole, guid] : weapon.runeGuid) {
        const Ref<RuneItem> rune = runeOf(guid);
        if (!rune)
            continue;
        // Two runes of one type with energies 2 and 3 end as one skill with energy 5, which keeps
        // the first rune met. Runes without a template row gather under type -1 with energy 0.
        if (Ref<WeaponSkillData>* skill = skills.Find(RuneType(*rune)))
            (*skill)->energyAmount += RuneEnergy(*rune);
        else
            skills.Set(RuneType(*rune), GetWeaponSkillData(rune));
    }
    return skills;
}

hero::SkillLevels WeaponSkills(const List<Ref<WeaponSkillData>>& skills) {
    hero::SkillLevels levels;
    for (const Ref<WeaponSkillData>& skill : skills)
        if (skill->skillLevel() > 0)
            if (const Ref<battle::ISkillMsg> msg = skill->skillMsg())
                levels.Set(msg->I_id(), skill->skillLevel());
    return levels;
}

hero::SkillLevels WeaponSkills(const HeroWeapon& weapon, const RuneOf& runeOf) {
    return WeaponSkills(RuneSkills(weapon, runeOf).Values());
}

} // namespace game::weapon
