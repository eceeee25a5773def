#pragma once

// The price of finishing a running mission at once: the client's box asks it and the server takes it, so both work
// it out here, from the same value row.

#include "base/Numeric.h"

#include <cmath>
#include <limits>

namespace game::dispatch {

/// A unit for each started block of the seconds left, a block being the row's minutes times 60, all in float: the
/// quotient converted as ToInt converts, and one more when the float remainder is above 0. In float, a quotient just
/// below a whole count rounds to it (369 seconds at 1.23 minutes ask 6), and the box and the server agree on that. A
/// quotient that an int cannot hold (past 2,147,483,647) converts to the lowest int, and the started block may add one
/// to it: a price below 0 that no purse pays. A row of no time or less (or not a number) prices nothing it could
/// divide: its price is the lowest int, for a quotient below 0 would leave a started block of 1 or 0 for some times
/// left. The converted quotient is never the largest int (no float lies between it and 2^31), so the block added
/// cannot wrap.
inline int FinishNowPrice(int leftSeconds, float minutesPerUnit) {
    if (!(minutesPerUnit > 0))
        return std::numeric_limits<int>::min();
    const float unit = minutesPerUnit * 60;
    const float left = static_cast<float>(leftSeconds);
    return ToInt(left / unit) + (std::fmod(left, unit) > 0 ? 1 : 0);
}

} // namespace game::dispatch
