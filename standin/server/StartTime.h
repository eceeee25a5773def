#pragma once

// When the stand-in's clock starts: a time of day, a day of the year or a whole date, so that a run meets the resets
// that it means to meet and no others.

#include "base/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace game::standin {

/// The latest start. The stand-in's features date what they offer ahead of their clock, a year and a day at most (the
/// welfare pages that run all year close the day after they end), and a run goes on for a while after its start:
/// two years before the calendar's end keep every such date within it.
DateTime LatestStart();

/// The moment that the words of --clock name, seen from `now`:
/// - "HH:MM": the next time the clock reads that, today or else tomorrow;
/// - "MM-DD [HH:MM]": the next such moment of a year (29 February waits for a leap year);
/// - "YYYY-MM-DD [HH:MM]", or "YYYY-MM-DDTHH:MM": that very moment.
/// A day without a time keeps the time of day of `now`; a date in `date` (either form) serves when the words name
/// none. No words and no date leave `now`. Numbers are digits alone: one or two of them for an hour, a month or a
/// day, two for a minute and four for a year. Throws std::invalid_argument, naming the option at fault, on anything
/// else, an empty word or date among them, and on a start before `now` or after LatestStart().
DateTime StartTime(const std::vector<std::string>& clock, const std::optional<std::string>& date, DateTime now);

} // namespace game::standin
