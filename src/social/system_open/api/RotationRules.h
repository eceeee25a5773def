#pragma once

// The weekly rotation's rule, the same on both ends. Each run of the rotation's period is one step of the dispark
// table, and the steps follow each other from the table's first id to its last and then start again at the first. The
// client advances its state by it at each run of the period; the server counts by it the step that it sends at login,
// from the run that held the zone's opening, which is the first step.

#include "base/Numeric.h"

namespace game::system_open {

/// The step that `count` further runs lead to from `step`, round the steps `minID` to `maxID`: a count past the end
/// goes on from `minID`, one of a whole round or more goes round as often. An id between them without a row is a step
/// without systems.
inline int StepAfter(int step, int count, int minID, int maxID) {
    const int cycle = maxID - minID + 1;
    const int advance = cycle == 0 ? count : Modulo(count, cycle);
    const int stepsLeft = maxID - step;
    return advance > stepsLeft ? minID + advance - stepsLeft - 1 : step + advance;
}

/// The step of the run that began `runsSinceOpening` runs after the one that held the zone's opening.
inline int StepOfRun(int runsSinceOpening, int minID, int maxID) {
    return StepAfter(minID, runsSinceOpening, minID, maxID);
}

} // namespace game::system_open
