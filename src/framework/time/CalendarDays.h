#pragma once

// Offers for a new character count their days from its creation date, which is day 1, whatever the hour:
//
//     DayNumber(created, now) == 1           on the day it was created
//     DayStart(created, 3)                   midnight at the start of its third day
//
// Only the dates count, so a character made at 23:59 is in its second day a minute later.

#include "base/DateTime.h"

namespace game {

/// The whole days between the two dates, plus 1. A `now` before the first day gives 0 or less.
inline int DayNumber(DateTime firstDay, DateTime now) {
    return (now.date() - firstDay.date()).days() + 1;
}

/// Midnight at the start of day `n`.
inline DateTime DayStart(DateTime firstDay, int n) {
    return firstDay.date() + TimeSpan(static_cast<int64_t>(n - 1) * TimeSpan::TicksPerDay);
}

} // namespace game
