#pragma once

// When a mission is complete: a function of its two lists of conditions and of what says whether a condition is
// finished, so that the mission screens and red points ask it through IsMissionComplete with the player's statistics,
// and the server before it pays a mission with the counters it keeps:
//
//     if (!IsComplete(row->I_appear_condition(), row->I_reach_condition(), finished))
//         ...                                      // no claim button, or a refused claim
//
// What only the server can tell (whether the reward was collected already) it checks beside it.

#include "base/List.h"

namespace game::mission {

/// Whether every condition of the list is finished, asked in order up to the first that is not; an empty list is.
template <class Finished>
bool ConditionsComplete(const List<int>& conditions, const Finished& finished) {
    for (const int id : conditions)
        if (!finished(id))
            return false;
    return true;
}

/// A mission is complete when its appear conditions are, and then its reach conditions: a list that is empty passes,
/// so a mission without conditions is complete.
template <class Finished>
bool IsComplete(const List<int>& appear, const List<int>& reach, const Finished& finished) {
    return ConditionsComplete(appear, finished) && ConditionsComplete(reach, finished);
}

} // namespace game::mission
