#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::statistics {

/// Fights won in any mode.
class AllFightWinNumActionData : public ConditionActionData {
public:
    static void Describe(Class<AllFightWinNumActionData>& c);
};

/// Arena fights.
class ArenaNumActionData : public ConditionActionData {
public:
    static void Describe(Class<ArenaNumActionData>& c);
};

/// Arena fights won.
class ArenaWinNumActionData : public ConditionActionData {
public:
    static void Describe(Class<ArenaWinNumActionData>& c);
};

/// Floors of the tower cleared.
class TowerBabelLayersData : public ConditionActionData {
public:
    static void Describe(Class<TowerBabelLayersData>& c);
};

/// Dungeons finished.
class CompleteDiXiaChengNumActionData : public ConditionActionData {
public:
    static void Describe(Class<CompleteDiXiaChengNumActionData>& c);
};

/// Dungeons finished with a number of players that passes a comparison.
class CompleteDiXiaChengNumWithOtherActionData : public ConditionActionData {
public:
    static void Describe(Class<CompleteDiXiaChengNumWithOtherActionData>& c);

    Ref<ConditionValueFuncData> playerNum;
};

/// Clearings of one dungeon stage.
class PerfectPassCopyActionData : public ConditionActionData {
public:
    static void Describe(Class<PerfectPassCopyActionData>& c);

    int resID = 0;
    int isPerfectPass = 0;
};

/// Whether a stage has had a perfect clearing.
class AlreadyPerfectPassCopyActionData : public ConditionActionData {
public:
    static void Describe(Class<AlreadyPerfectPassCopyActionData>& c);

    int resID = 0;
};

/// Whether a chapter of the trial field is finished at a difficulty.
class TrialFieldPassStageActionData : public ConditionActionData {
public:
    static void Describe(Class<TrialFieldPassStageActionData>& c);

    int resID = 0;

    // Not on the wire.
    int difficulty = 0;
};

/// Treasures found on the board.
class OracleFindTreasureNumActionData : public ConditionActionData {
public:
    static void Describe(Class<OracleFindTreasureNumActionData>& c);
};

/// The stars of a section of the board.
class OracleStarActionData : public ConditionActionData {
public:
    static void Describe(Class<OracleStarActionData>& c);

    int sectionID = 0;
    int starNum = 0;
};

/// Whether a star reward of the board was fetched.
class OracleStarRewardActionData : public ConditionActionData {
public:
    static void Describe(Class<OracleStarRewardActionData>& c);

    int starRewardId = 0;
};

/// Seats taken in the rift.
class ShiKongLieXiHookData : public ConditionActionData {
public:
    static void Describe(Class<ShiKongLieXiHookData>& c);
};

/// Seconds spent on a seat in the rift.
class ShiKongLieXiOnHookRoomSecondsActionData : public ConditionActionData {
public:
    static void Describe(Class<ShiKongLieXiOnHookRoomSecondsActionData>& c);
};

/// Explorations of one place.
class ExploreActionData : public ConditionActionData {
public:
    static void Describe(Class<ExploreActionData>& c);

    int id = 0;
};

/// Explorations.
class ExploreAmountActionData : public ConditionActionData {
public:
    static void Describe(Class<ExploreAmountActionData>& c);
};

/// Appointments whose quality passes a comparison.
class AppointMissionQualityNumActionData : public ConditionActionData {
public:
    static void Describe(Class<AppointMissionQualityNumActionData>& c);

    Ref<ConditionValueFuncData> quality;
};

} // namespace game::statistics
