#pragma once

// When a mission is complete, and when a box of points opens: a function of its two lists of conditions and of what
// says whether a condition is finished, so that the mission screens and red points ask it through IsMissionComplete
// with the player's statistics, and the server before it pays a mission with the counters it keeps:
//
//     if (!IsComplete(row->I_appear_condition(), row->I_reach_condition(), finished))
//         ...                                      // no claim button, or a refused claim
//
// Whether it runs, while the period of one of its conditions does, is asked in the same way (IsRunning), and whether
// the mission before it in a chain was collected (PreQuestCollected). The same
// holds for the boxes that the points of the collected missions open: the box and its red point ask
// BoxOpens, and the server before it pays the box. What only the server can tell (whether a reward or a box was
// collected already) it checks beside them.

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

/// A mission runs while one of its conditions does, asked appear conditions first, up to the first that runs; so one
/// without conditions never runs. A mission is listed, and paid, only while it runs.
template <class Running>
bool IsRunning(const List<int>& appear, const List<int>& reach, const Running& running) {
    for (const List<int>* conditions : {&appear, &reach})
        for (const int id : *conditions)
            if (running(id))
                return true;
    return false;
}

/// Whether the mission that must be collected first, -1 for none, has been: a mission waits for it, unlisted and
/// unpaid.
inline bool PreQuestCollected(int preQuestId, const List<int>& collected) {
    return preQuestId == -1 || collected.Contains(preQuestId);
}

/// Whether a box that asks for `activeCount` points opens at `points`.
inline bool BoxOpens(int points, int activeCount) {
    return points >= activeCount;
}

} // namespace game::mission
