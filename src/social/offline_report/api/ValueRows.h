#pragma once

// The row of the value table that holds how long a player must have been away for the server to make a report, by
// key, with the value that serves while the table has none. The client reads it into its Values and uses it nowhere;
// the server reads the same row.

namespace game::offline_report::rows {

/// Hours away before a report is made.
inline constexpr int OffLineTime = 3600;
inline constexpr int HoursOtherwise = 3;

} // namespace game::offline_report::rows
