#pragma once

#include "tables/rows/battle/SkillRules.h"

namespace game::battle {

/// The cType of a row of the condition table, with what its parameters mean.
enum class ConditionKind {
    PropertyRatio = 1,    // P1: HP_Current or MP_Current; P2: percent of the maximum; P3: 0 at most, else at least
    Chance = 2,           // P1: percent
    BuffGroupOnField = 3, // P1: 0 both camps, 1 own, 2 enemy; P2 to P5: groups
    DeadOnField = 4,      // P1: likewise
    Round = 5,            // P1 to P2: the rounds between uses; P3: the round of the first use
    OnlyStatus = 7,       // P1: the status id
    Row = 9,              // P1: 1 front, 2 back
    OwnBuffs = 10,        // P1 to P3: groups; P4: its own casts count too; P5: -1 counts one at most; P6: at least
    BossWave = 11,
    CampSizes = 12,       // P1: 0 fewer than the enemy, 1 as many, 2 more
    FighterType = 14,     // P1: a RoleType
    EnemiesInLane = 15,   // P1: how many
    LastSkill = 20,       // P1: its id
    LastHitCritical = 21, // P1: 1 it was, 0 it was not
    SkillLevel = 25,      // P1: at least
    FetterWildcard = 26,  // marks a passive skill whose conditions activate any fetter

    // These look at the fighters of a ConditionScope (P1) for a value (P2), or for its absence when P3 is set.
    From = 6,
    Sex = 8,
    Job = 13,
    Species = 16,
    Country = 17,
    Template = 18, // P2: 1 a hero, else a monster; the value is P3 and the absence P4
    Status = 19,   // the value is the number of a status bit
    Identity = 22,
    SameTrait = 23,     // P2: 1 origin, 2 job, 3 country, 4 species, 5 sex, 6 identity; the value is the asker's own
    ElementDamage = 24, // P2: 1 magic, 2 physical, 3 any
    AttackType = 27,
};

enum class ConditionScope {
    Self = 1,
    LaneFront = 2,
    OwnCamp = 3,
    EnemyLaneFront = 4,
    EnemyCamp = 5,
    LaneBack = 6,
    EnemyLaneBack = 7,
};

inline ConditionKind KindOf(const ConditionItem& row) {
    return static_cast<ConditionKind>(row.cType);
}

} // namespace game::battle
