#pragma once

// What a hero's weapon adds to the hero's attributes and skills (the Weapon sources, heroes/hero/api/HeroShares.h).
// The weapon logic answers them with the player's weapons and bag; a server asks the same with the state it keeps.

#include "base/Dict.h"
#include "base/Guid.h"
#include "battle/rules/properties/ProTypeItem.h"
#include "heroes/hero/api/IHero.h"
#include "records/weapon/WeaponData.h"

#include <functional>

namespace game::weapon {

class WeaponSkillData;

/// A rune of the bag by its GUID; null when the bag has none.
using RuneOf = std::function<Ref<RuneItem>(Guid rune)>;
/// Turns a rune's rate into the wearing hero's amount: (rune, hero-relative type, rate). Null when nobody wears it.
using RuneHeroPro = std::function<Ref<battle::ProTypeItem>(Guid rune, battle::ProType type, double value)>;

/// The system whose opening lets the weapons add to their heroes.
int WeaponSystemID();
/// The weapon that a hero without a stored one wears: its template's weapon at level 1 of step 1; null without a hero
/// row.
Ref<HeroWeapon> StartingWeapon(Guid heroGuid, int heroId);
/// The Weapon source's share: the weapon's own attributes, and the fight attributes of the runes in its holes.
hero::PropertySet WeaponShare(const HeroWeapon& weapon, const RuneOf& runeOf);
/// The runes' sum of one fight attribute.
double RuneFightProValue(const HeroWeapon& weapon, battle::ProType type, const RuneOf& runeOf);

/// The skills of a weapon by rune type, one for each type of the runes of the bag in its holes (whatever the hole), in
/// the order of the holes, fed by the energies of all the runes of that type.
Dict<int, Ref<WeaponSkillData>> RuneSkills(const HeroWeapon& weapon, const RuneOf& runeOf);
/// The WuQi skill source's share of those skills: the level of each skill above level 0 whose rune type has a
/// description, under the description's skill id (a later one of the same id replacing an earlier one).
hero::SkillLevels WeaponSkills(const List<Ref<WeaponSkillData>>& skills);
/// The same for a weapon with the runes of a bag.
hero::SkillLevels WeaponSkills(const HeroWeapon& weapon, const RuneOf& runeOf);

} // namespace game::weapon
