#pragma once

// The weekly rotation's rule, the same on both ends. Each run of the rotation's period is one step of the dispark
// table, and the steps follow each other from the table's first id to its last and then start again at the first. The
// client advances its state by it at each run of the period; the server counts by it the step that it sends at login,
// from the run that held the zone's opening, which is the first step.

#include "base/Numeric.h"

#include <cstdint>

namespace game::system_open {

/// The step that `count` further runs lead to from `step`, round the steps `minID` to `maxID`: a count past the end
/// goes on from `minID`, one of a whole round or more goes round as often. An id between them without a row is a step
/// without systems.
///
/// The ids come from the table and the step from the server, so any int may stand in each: the sums are taken in 64
/// bits, which no round of ints fills. A step that an int cannot hold stops at the nearest one that can; only a step
/// outside the table, a count below 0 or a table without steps (whose `minID` is above its `maxID`) leads there.
inline int StepAfter(int step, int count, int minID, int maxID) {
    const int64_t cycle = int64_t{maxID} - minID + 1;
    const int64_t advance = cycle == 0 ? count : Modulo(int64_t{count}, cycle);
    const int64_t stepsLeft = int64_t{maxID} - step;
    const int64_t next = advance > stepsLeft ? minID + advance - stepsLeft - 1 : step + advance;
    return ClampToInt(next);
}

/// The step of the run that began `runsSinceOpening` runs after the one that held the zone's opening.
inline int StepOfRun(int runsSinceOpening, int minID, int maxID) {
    return StepAfter(minID, runsSinceOpening, minID, maxID);
}

} // namespace game::system_open
