#include "heroes/weapons/api/WeaponShare.h"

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

} // namespace game::weapon
