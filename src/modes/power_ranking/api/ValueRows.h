#pragma once

// The rows of the value table that hold the battle-value ranking's tuning values, by key, and the value that serves
// where the table lacks a row. The client reads them into its Values, the server reads the same rows.

namespace game::power_ranking::rows {

/// The mail of the ranking's rewards.
inline constexpr int mailID = 5100;
inline constexpr int MailOtherwise = 100;
/// How many of the first places a whole list holds.
inline constexpr int ranking_show_top_count = 5101;
inline constexpr int ShownPlacesOtherwise = 300;

} // namespace game::power_ranking::rows
