#pragma once

// When the stand-in's clock starts: a time of day, a day of the year or a whole date, so that a run meets the resets
// that it means to meet and no others.

#include "base/DateTime.h"

#include <string>
#include <vector>

namespace game::standin {

/// The moment that the words of --clock name, seen from `now`:
/// - "HH:MM": the next time the clock reads that, today or else tomorrow;
/// - "MM-DD [HH:MM]": the next such moment of a year (29 February waits for a leap year);
/// - "YYYY-MM-DD [HH:MM]", or "YYYY-MM-DDTHH:MM": that very moment.
/// A day without a time keeps the time of day of `now`; a date in `date` (either form) serves when the words name
/// none. No words and no date leave `now`. Throws std::invalid_argument on anything else.
DateTime StartTime(const std::vector<std::string>& clock, const std::string& date, DateTime now);

} // namespace game::standin
