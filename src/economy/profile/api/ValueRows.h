#pragma once

// The rows of the value table that hold the profile's price of a new name, which the server charges, by key, with the
// value that serves while the table has none. The client reads it into its Values, the server reads the same row.

namespace game::profile::rows {

/// Diamonds that a change of name costs.
inline constexpr int changeNameCost = 4505;
inline constexpr int RenameCostOtherwise = 50;

} // namespace game::profile::rows
