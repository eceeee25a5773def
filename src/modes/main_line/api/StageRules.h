#pragma once

// How far a player has come along the main line, for what a stage unlocks, as the client and the server both decide
// it. The idle stages run in one chain from the first row of their table, each naming the next one; the chain ends at
// a next of 0 or below, at a next that is no row, and at a stage that it has listed already, so that a loop in the
// rows cannot hold it.
//
// `nextOf(stage)` gives the next stage of that row, or none when the stage is no row.

#include "base/Set.h"

#include <optional>

namespace game::main_line {

/// Whether a player who stands on `current` has passed `stage`: it comes before `current` on the chain that starts at
/// `first`. No stage is passed from itself, and none from a stage off the chain.
template <class NextOf>
bool IsStagePassed(int first, int current, int stage, NextOf nextOf) {
    bool seen = false;
    Set<int> listed;
    for (int at = first; listed.Add(at);) {
        const std::optional<int> next = nextOf(at);
        if (!next)
            return false;
        if (at == current)
            return seen;
        seen = seen || at == stage;
        if (*next <= 0)
            return false;
        at = *next;
    }
    return false;
}

/// Whether a player who stands on `current` has reached the stage `required` that unlocks something: -1 asks for
/// none; otherwise the player stands on it or has passed it.
template <class NextOf>
bool IsStageReached(int first, int current, int required, NextOf nextOf) {
    constexpr int NoStage = -1;
    return required == NoStage || required == current || IsStagePassed(first, current, required, nextOf);
}

} // namespace game::main_line
