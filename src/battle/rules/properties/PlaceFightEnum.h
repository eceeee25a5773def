#pragma once

// What every feature that shows or sums properties shares: which are percentages, how they are rounded and written, and
// the combat power. The enumerations that travel are in records/battle.

#include "base/Dict.h"
#include "records/battle/Enums.h"
#include "records/battle/ProType.h"

#include <string>

namespace game::battle {

/// An absent property counts as 0. Percentages are fractions: 0.15 is 15%.
using PropertySet = Dict<ProType, double>;

namespace PlaceFightEnum {

/// The kind of a monster's AI condition: by round, by drawn intervals of rounds, or by a second value.
GAME_ENUM(MonsterAICType, Type1 = 0, Type2 = 1, Type3 = 2);
GAME_ENUM(MonsterType, Small = 1, Middle = 2, Big = 3, Elite = 4, Leader = 5, Boss = 6);
/// What locks a fighter's display.
GAME_ENUM(ShowLockStatus, Clip = 1);

struct ProTypeInfo {
    PropertySet basrProDic;  // the amounts
    PropertySet scaleProDic; // the percentages
};

/// Whether the property is a percentage.
bool GetScalePro(ProType pt);
ProTypeInfo SplitProType(const PropertySet& dic);
/// The property that a percentage of a base value adds to; for any other, itself.
ProType GetConnectKey(ProType t);
/// Whether it is a percentage of the whole team's base values.
bool IsAllProType(ProType t);

/// The value as the game counts it: four decimals of a percentage, or a whole amount.
double GetRealProValue(ProType p, double v);
/// "12.35%" or "1234".
std::string GetProValue(ProType p, double v);

/// In place of a value, asks GetProMsg for the name alone.
constexpr double NoValue = -1;
/// The property's localised line, with `prefix` in front of the value.
std::string GetProMsg(ProType p, double v, const std::string& prefix = {});

/// `radio` is 1, except for monsters: see BattlePublic::GetPowerRadio.
int GetCombatPower(const PropertySet& pros, double radio = 1);
/// `skillLevels` gives the level of each skill id.
double CalculatePowerBySkills(double power, const Dict<int, int>& skillLevels);

} // namespace PlaceFightEnum

using PlaceFightEnum::MonsterAICType;
using PlaceFightEnum::MonsterType;
using PlaceFightEnum::ShowLockStatus;

} // namespace game::battle
