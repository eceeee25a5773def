#pragma once

// The price of ending a personality's countdown at once: the client's box asks it and the server takes it, so both
// work it out here.

#include "base/Numeric.h"

#include <cmath>
#include <limits>

namespace game::personality {

/// A unit for each started charge of the minutes left: the whole quotient, and one more when a remainder is left. The
/// count is worked out in floating point and converted once, as ToInt converts: a count that an int cannot hold (past
/// 2,147,483,647) is the lowest int, a price below 0 that no purse pays. So is the price of a charge of no minutes or
/// less (or not a number), which has no count to give: below 0 its quotient would leave a started unit of 1 or 0 for
/// some times left.
inline int QuickUnlockPrice(double minutesLeft, double charge) {
    if (!(charge > 0))
        return std::numeric_limits<int>::min();
    return ToInt(std::trunc(minutesLeft / charge) + (std::fmod(minutesLeft, charge) > 0 ? 1 : 0));
}

} // namespace game::personality
