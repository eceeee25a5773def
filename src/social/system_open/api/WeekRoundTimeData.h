#pragma once

#include "framework/time/TimeInfo.h"

namespace game::system_open {

/// The window in which a system is open now, or else its next one. A system without any timer is open from the epoch
/// until a year from now.
struct WeekRoundTimeData {
    int menuID = 0;
    TimeInfo StartTime;
    TimeInfo endTime;
    /// The system takes part in the rotation. Only the player's logic sets it.
    bool IsHaveWeekRound = false;
};

} // namespace game::system_open
