#pragma once

// The rows of the value table that decide which heroes may become the player's display model, which the server checks
// too, by key, with the values that serve while the table has none. The client reads them into its Values, the server
// reads the same rows.

#include <array>

namespace game::game_wrapper::rows {

/// Template ids, parted by "#", of the heroes who always may.
inline constexpr int displaySetDefault = 4500;
inline constexpr const char* displaySetDefaultOtherwise = "";
/// The level that an owned hero of quality 3, 4 or 5 needs, in that order; none for other qualities.
inline constexpr std::array<int, 3> SetLevels{4501, 4502, 4503};
inline constexpr int FirstSetLevelQuality = 3;
inline constexpr int SetLevelOtherwise = 0;

} // namespace game::game_wrapper::rows
