#pragma once

#include "base/Guid.h"
#include "records/activity_stage/ActivityStageData.h"
#include "records/remote/Method.h"

namespace game::activity_stage {

struct IActivityStageServer {
    static constexpr RemoteInterface info{"Game.ActivityStage.NetInterfaces.IActivityStageServer",
                                          "2997ED57-B911-4F14-9517-1A8D5F0004F3"};

    static constexpr Method<Task<Ref<ActivityStageFightData>>(Guid activityGuid, int stageIndex)>
        StartActivityStageBattle{info, 0, "StartActivityStageBattle"};
    /// Sweeps the stage without a battle.
    static constexpr Method<Task<Ref<ActivityStageSweepData>>(Guid activityGuid, int stageIndex)> FastChallenge{
        info, 1, "FastChallenge"};
    /// The stage's dialogue of this type has been shown.
    static constexpr Method<void(Guid activityGuid, int stageIndex, int type)> SetTalkOk{info, 2, "SetTalkOk"};
    /// Collects a star reward.
    static constexpr Method<void(Guid activityGuid, int index)> GotStarReward{info, 3, "GotStarReward"};

    using Methods = MethodList<StartActivityStageBattle, FastChallenge, SetTalkOk, GotStarReward>;
};

struct IActivityStageClient {
    static constexpr RemoteInterface info{"Game.ActivityStage.NetInterfaces.IActivityStageClient",
                                          "DE44A876-075A-4804-B229-95C9008837D1"};

    static constexpr Method<void(Ref<ActivityBindData> data)> NotifyOpenActivityStage{info, 0,
                                                                                      "NotifyOpenActivityStage"};
    static constexpr Method<void(int activityStageID)> NotifyCloseActivityStage{info, 1, "NotifyCloseActivityStage"};

    using Methods = MethodList<NotifyOpenActivityStage, NotifyCloseActivityStage>;
};

} // namespace game::activity_stage
