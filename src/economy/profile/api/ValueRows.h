#pragma once

// The rows of the value table that hold the profile's price of a new name, which the server charges, the days it keeps
// between two of them, and the bounds of a name's length, which it checks, by key, with the values that serve while the
// table has none. The client reads the price into its Values and the bounds into the global values, the server reads
// the same rows.

namespace game::profile::rows {

/// Diamonds that a change of name costs.
inline constexpr int changeNameCost = 4505;
inline constexpr int RenameCostOtherwise = 50;
/// Days that must pass after a change of name before the next.
inline constexpr int changeNameInterval = 4504;
inline constexpr int RenameIntervalOtherwise = 3;
/// The shortest and the longest name, a wide character counting two.
inline constexpr int player_name_min_length = 50;
inline constexpr int NameMinOtherwise = 4;
inline constexpr int player_name_max_length = 51;
inline constexpr int NameMaxOtherwise = 14;

} // namespace game::profile::rows
