/*
 * Declares the remote calls for missions and login rewards. All six requests return a bool, and
 * the last three also take a Guid, the key type of the per-activity dictionaries in
 * SevenDateMissionPublicDatas. In both structs info has to stand before the methods, because their
 * initializers use it.
 */
#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "records/remote/Method.h"
#include "records/seven_day_mission/SevenDateMissionData.h"

namespace game::seven_day_mission {

struct ISevenDateMissionServer {
    static constexpr RemoteInterface info{"Game.SevenDateMission.NetInterfaces.ISevenDateMissionServer",
                                          "45BAABEB-1D1C-40DF-AFF2-296E0055B1FF"};

    static constexpr Method<bool(int id, int taskId)> GetTaskReward{info, 0, "GetTaskReward"};
    /// Collects a points reward.
    static constexpr Method<bool(int id)> GetIntegralReward{info, 1, "GetIntegralReward"};
    // The only method here with a LimitedTo argument; the limit does not extend to the other
    // reward requests.
    static constexpr Method<bool(int id)> GetLoginReward{info, 2, "GetLoginReward",
                                                         remote::LimitedTo(SystemOpenTypeID{28})};
    // Takes a Guid besides the id, and unlike GetLoginReward it is declared without a limit.
    static constexpr Method<bool(Guid guid, int id)> GetLoginActivityReward{info, 3, "GetLoginActivityReward"};
    static constexpr Method<bool(Guid actGuid, int growId)> GetActivityTaskReward{info, 4, "GetActivityTaskReward"};
    static constexpr Method<bool(Guid actGuid, int id)> GetActivityIntegralReward{info, 5, "GetActivityIntegralReward"};

    using Methods = MethodList<GetTaskReward, GetIntegralReward, GetLoginReward, GetLoginActivityReward,
                               GetActivityTaskReward, GetActivityIntegralReward>;
};

struct ISevenDateMissionClient {
    static constexpr RemoteInterface info{"Game.SevenDateMission.NetInterfaces.ISevenDateMissionClient",
                                          "0E95D26D-A2E4-468E-A722-CE8828560A0A"};

    // Carries just a time. The isGetReward flag that LoginItemData keeps beside its time is not
    // part of this push.
    static constexpr Method<void(DateTime nowTime)> SendSevenLoginData{info, 0, "SendSevenLoginData"};
    /// The login rewards of activity `id`.
    static constexpr Method<void(Guid id, Ref<LoginRewardItem> item)> AddActiveData{info, 1, "AddActiveData"};

    using Methods = MethodList<SendSevenLoginData, AddActiveData>;
};

} // namespace game::seven_day_mission
