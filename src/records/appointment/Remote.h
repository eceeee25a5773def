#pragma once

#include "base/Guid.h"
#include "records/appointment/AppointMissionData.h"
#include "records/appointment/Enums.h"
#include "records/remote/Method.h"

namespace game::appointment {

struct IAppointMissionServer {
    static constexpr RemoteInterface info{"Game.AppointMissions.IAppointMissionServer",
                                          "E1A40DC1-90BD-4F35-8C4E-84BAD4A1A099",
                                          remote::LimitedTo(SystemOpenTypeID::Quest)};

    static constexpr Method<Ref<AppointMissionData>()> GetAllAppointMission{info, 1, "GetAllAppointMission"};
    static constexpr Method<Ref<AppointMissionData>()> ResetMissions{info, 2, "ResetMissions"};
    static constexpr Method<void(Guid guid)> FinishAppointMission{info, 3, "FinishAppointMission"};
    /// Sends heroes on a mission.
    static constexpr Method<Ref<AppointMissionData>(Ref<AppointData> appointData)> AppointMission{info, 4,
                                                                                                  "AppointMission"};
    static constexpr Method<Ref<FinishMissionData>(Guid guid)> GiveUpAppointMission{info, 5, "GiveUpAppointMission"};
    static constexpr Method<Task<Ref<ImmediatelyFinishMissionData>>(Guid guid)> CompleteImmediatelyAppointMission{
        info, 6, "CompleteImmediatelyAppointMission"};
    static constexpr Method<Ref<DBAppointMission>(Guid guid)> ChangeHighQuest{info, 7, "ChangeHighQuest"};
    /// Raises or lowers the level in use.
    static constexpr Method<Ref<AppointMissionData>(bool up)> ChangeLv{info, 8, "ChangeLv"};

    using Methods = MethodList<GetAllAppointMission, ResetMissions, FinishAppointMission, AppointMission,
                               GiveUpAppointMission, CompleteImmediatelyAppointMission, ChangeHighQuest, ChangeLv>;
};

struct IAppointMissionClient {
    static constexpr RemoteInterface info{"Game.AppointMissions.IAppointMissionClient",
                                          "56523E38-5E2D-4944-A908-6CCFEC08AE93"};

    static constexpr Method<void(AppointMissionEnum::MissionVerifyError error)> VerifyCallBack{info, 0,
                                                                                               "VerifyCallBack"};
    static constexpr Method<void(Ref<FinishMissionData> data)> NotifyMissionFinished{info, 2, "NotifyMissionFinished"};
    static constexpr Method<void(int lv, int exp, int useLv)> NotifyMissionLevel{info, 3, "NotifyMissionLevel"};

    using Methods = MethodList<VerifyCallBack, NotifyMissionFinished, NotifyMissionLevel>;
};

} // namespace game::appointment
