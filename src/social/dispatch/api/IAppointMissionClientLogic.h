#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "social/dispatch/api/AppointMissionItemData.h"

namespace game::dispatch {

/// What other features read of the player's dispatch missions.
class IAppointMissionClientLogic {
public:
    virtual ~IAppointMissionClientLogic() = default;

    /// The started missions, in the logic's order: those whose time is over, and those still running.
    virtual void GetAllAppointMissionQuest(List<Ref<AppointMissionItemData>>& overQuest,
                                           List<Ref<AppointMissionItemData>>& doingQuest) const = 0;
    /// At least one mission waits to be fetched.
    virtual bool HasCanGetFetchReward() const = 0;
};

} // namespace game::dispatch
