#pragma once

#include "tables/values/TuningValues.h"

namespace game::replay {

/// The pacing of a replay.
struct Values : TuningValues<Values> {
    float heroAttackPause = Float(1001, 0.5f);    // before each attack step of camp 1
    float monsterAttackPause = Float(1002, 0.5f); // the same for camp 2
    float roundChangePause = Float(1003, 1.0f);   // between half-rounds
    float attackSpeed = Float(1004, 10);          // running to the target of an attack
    float backSpeed = Float(1005, 10);            // running home from it
    float helpAttackSpeed = Float(1007, 10);      // running to the target of a help, and a fighter's first speed
    float helpBackSpeed = Float(1008, 10);        // running home from it
    float defenseTargetGap = Float(1009, 0.5f);   // more room before a fighter who defends another
    float otherSpeed = Float(1010, 10);           // both ways, for every other kind of record
    float runMapSpeed = Float(1019, 10);
    float runMapLength = Float(1020, 10); // how far the field advances for a wave
};

} // namespace game::replay
