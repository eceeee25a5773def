#pragma once

// The price of finishing a running mission at once: the client's box asks it and the server takes it, so both work
// it out here, from the same value row.

#include "base/Numeric.h"

#include <cmath>

namespace game::dispatch {

/// A unit for each started block of the seconds left, a block being the row's minutes (as a float) times 60: the
/// whole quotient, and one more when a remainder is left. The count is worked out in floating point and converted
/// once, as ToInt converts: a count that an int cannot hold (past 2,147,483,647, or the infinity or not-a-number of a
/// row of no time) is the lowest int, a price below 0 that no purse pays; so is a row below no time.
inline int FinishNowPrice(double leftSeconds, float minutesPerUnit) {
    const float unit = minutesPerUnit * 60;
    return ToInt(std::trunc(leftSeconds / unit) + (std::fmod(leftSeconds, unit) > 0 ? 1 : 0));
}

} // namespace game::dispatch
