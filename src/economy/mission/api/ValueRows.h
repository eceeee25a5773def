#pragma once

// The rows of the value table that hold the missions' resets, which the server makes, by key, with the values that
// serve while the table has none. The client reads them into its Values, the server reads the same rows.

namespace game::mission::rows {

/// The rows of the refresh table at which the daily and the weekly missions start again.
inline constexpr int ResetDailyMissionID = 2502;
inline constexpr int DailyResetOtherwise = 1;
inline constexpr int ResetWeekMissionID = 2505;
inline constexpr int WeeklyResetOtherwise = 2;

} // namespace game::mission::rows
