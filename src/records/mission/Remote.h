#pragma once

#include "base/List.h"
#include "records/mission/Enums.h"
#include "records/mission/MissionData.h"
#include "records/remote/Method.h"

namespace game::mission {

struct IMissionServer {
    static constexpr RemoteInterface info{"Game.Mission.NetInterfaces.IMissionServer",
                                          "78D0F411-7AC6-4D3C-849A-E311C21AF462",
                                          remote::LimitedTo(SystemOpenTypeID{22})};

    static constexpr Method<bool(MissionEnum::eMissionMainType eMissionMainType, int id)> GetMissionReward{
        info, 1, "GetMissionReward"};
    static constexpr Method<Ref<GetMisssRewardResult>(MissionEnum::eMissionMainType eMissionMainType, int id)>
        GetMissionActiveCountReward{info, 2, "GetMissionActiveCountReward"};
    /// This and the next give the ids of the missions collected.
    static constexpr Method<List<int>(MissionEnum::eMissionMainType type)> OneKeyGetDailyReward{info, 3,
                                                                                                "OneKeyGetDailyReward"};
    static constexpr Method<List<int>(List<int> missions)> OneKeyGetAchieveReward{info, 4, "OneKeyGetAchieveReward"};

    using Methods =
        MethodList<GetMissionReward, GetMissionActiveCountReward, OneKeyGetDailyReward, OneKeyGetAchieveReward>;
};

struct IMissionClient {
    static constexpr RemoteInterface info{"Game.Mission.NetInterfaces.IMissionClient",
                                          "4CCAF71C-2581-4658-ABE7-E95D53E8AABB"};

    static constexpr Method<void(Ref<MissionDatas> data)> Init{info, 1, "Init"};
    static constexpr Method<void(MissionEnum::eMissionMainType eMissionMainType, Ref<MissionItemData> item)>
        ChangeMission{info, 2, "ChangeMission"};

    using Methods = MethodList<Init, ChangeMission>;
};

} // namespace game::mission
