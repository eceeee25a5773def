#pragma once

// What a hero's weapon adds to the hero's attributes (the Weapon source, heroes/hero/api/HeroShares.h). The weapon
// logic answers it with the player's weapons and bag; a server asks the same with the state it keeps.

#include "base/Guid.h"
#include "heroes/hero/api/IHero.h"
#include "records/weapon/WeaponData.h"

#include <functional>

namespace game::weapon {

/// A rune of the bag by its GUID; null when the bag has none.
using RuneOf = std::function<Ref<RuneItem>(Guid rune)>;

/// The system whose opening lets the weapons add to their heroes.
int WeaponSystemID();
/// The weapon that a hero without a stored one wears: its template's weapon at level 1 of step 1; null without a hero
/// row.
Ref<HeroWeapon> StartingWeapon(Guid heroGuid, int heroId);
/// The Weapon source's share: the weapon's own attributes, and the fight attributes of the runes in its holes.
hero::PropertySet WeaponShare(const HeroWeapon& weapon, const RuneOf& runeOf);
/// The runes' sum of one fight attribute.
double RuneFightProValue(const HeroWeapon& weapon, battle::ProType type, const RuneOf& runeOf);

} // namespace game::weapon
