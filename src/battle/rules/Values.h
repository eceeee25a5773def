#pragma once

#include "tables/values/TuningValues.h"

namespace game::battle::Place {

/// The tuning values of battles.
struct Value : TuningValues<Value> {
    int againMaxNum = Int(900, 2);

    // The weights of the combat power.
    double attackScale = Float(1901, 0);
    double attackAssistScale = Float(1902, 0);
    double hpScale = Float(1903, 0);
    double hpAssistScale = Float(1904, 0);

    float waiteTime = Float(1037, 20, 0); // seconds until a battle can be skipped
    int addSpeedMax = Int(1036, 3, 0);
    int mainLineOver = Int(1043, 0); // the stage that unlocks speeding up
    int oneMp = Int(1040, 50, 0);    // the MP of one energy point

    // The MP gained at the end of the attack half, and for a normal skill once a round.
    float frontAddMp = Float(1034, 0);
    float backAddMp = Float(1035, 0);
    int attackHelpAddMp = Int(1039, 0);
    int frontAttackAddMp = Int(1038, 0);

    int maxAllRound = Int(1041, 66, 0);

    // The draws of the idle show fight. The upper bounds are exclusive here, and inclusive in the table.
    int dieMonsterHeroRunMin = Int(1048, 1, 0);
    int dieMonsterHeroRunMax = Int(1049, 1, -1) + 1;
    int dieMonsterHeroChangeMin = Int(1050, 1, 0);
    int dieMonsterHeroChangeMax = Int(1051, 1, -1) + 1;
    int useUltRate = Int(1052, 1, 0); // percent

    int fightEndRoundNum = Int(1054, 1, 0);   // the round from which a battle can be ended
    int jumpOpenMainLineID = Int(1056, 1, 0); // the stage that unlocks skipping
    int comboDownStageID = Int(1057, 1, 0);
    int endOpenMainLineID = Int(1059, 1, 0); // the stage that unlocks ending early
    float dodgeMaxScale = Float(5202, 0.75f);
};

} // namespace game::battle::Place
