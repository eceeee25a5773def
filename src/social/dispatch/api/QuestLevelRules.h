#pragma once

// Where the dispatch level stands. The window shows it and asks to change the level in use; the server changes it,
// and raises the level as missions are fetched. Both ends go by these rules.

namespace game::dispatch {

/// A level whose row asks no experience, or less, is the highest: its bar says "MAX" and no experience counts there.
inline bool IsHighestLevel(int exp) {
    return exp <= 0;
}

/// The level in use is the highest level or the one below it: the level that a change up or down, or a rise of the
/// highest level that keeps the level in use in its place, makes it. A level of no row is not one to change to.
inline int LevelInUse(int highest, bool atHighest) {
    return atHighest ? highest : highest - 1;
}

} // namespace game::dispatch
