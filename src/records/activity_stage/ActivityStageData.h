#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"
#include "records/reward/RewardSet.h"

namespace game::battle {
class PlaceFightData;
}

namespace game::activity_stage {

/// The player's progress in one series of stages. The maps are keyed by stage index.
class ActivityBindData : public Object {
public:
    static void Describe(Class<ActivityBindData>& c);

    int activityStageID = 0;
    Guid refActivityGuid;
    Dict<int, bool> stageIndex; // which stages are cleared
    Dict<int, List<bool>> stageStars;
    Dict<int, bool> stageStartTalks;
    Dict<int, bool> stageEndTalks;
    Dict<int, bool> stageStarRewards;
    DateTime lastRefTime;
};

/// The saved progress, by series.
class ActivityStagePublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<ActivityStagePublicDatas>& c);

    Dict<int, Ref<ActivityBindData>> activityBindDic;
};

/// The reply to fighting a stage.
class ActivityStageFightData : public Object {
public:
    static void Describe(Class<ActivityStageFightData>& c);

    bool isScucess = false;
    Ref<battle::PlaceFightData> fightData;
    Ref<RewardSet> stageDrops;
    List<bool> Stars;
};

/// The reply to clearing a stage without a fight.
class ActivityStageSweepData : public Object {
public:
    static void Describe(Class<ActivityStageSweepData>& c);

    bool isScucess = false;
    Ref<RewardSet> stageDrops;
};

} // namespace game::activity_stage
