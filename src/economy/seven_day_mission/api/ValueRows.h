#pragma once

// The row of the value table that holds the seven-day missions' last day, which the server counts with too, by key,
// with the value that serves while the table has none. The client reads it into its values, the server reads the same
// row.

namespace game::seven_day_mission::rows {

/// The last player day, counted from the character's creation, on which the missions may be finished and claimed.
inline constexpr int Mission_Total_Days = 4100;
inline constexpr int Mission_Total_DaysOtherwise = 15;

} // namespace game::seven_day_mission::rows
