#pragma once

// The rows of the value table that hold a weapon's evolve materials and the levels that open its holes, which the
// server takes and checks too, by key, with the values that serve while the table has none. The client reads them into
// its Values, the server reads the same rows.

#include <array>

namespace game::weapon::rows {

/// The evolve materials, in the order in which they are used up, and for each the highest weapon step at which it
/// still counts.
inline constexpr std::array<int, 3> envolveItemIDs{2636, 2637, 2638};
inline constexpr std::array<int, 3> envolveMaxs{2639, 2640, 2641};
inline constexpr int EvolveOtherwise = 1;
/// The weapon total level at which each hole opens, from the first; a missing row opens it at level 1.
inline constexpr std::array<int, 5> holeUnlockLevel{2609, 2610, 2611, 2612, 2613};
inline constexpr int HoleUnlockOtherwise = 1;

} // namespace game::weapon::rows
