#pragma once

// The rows of the value table that hold the friends' caps and the period of their daily points, which the server
// applies too, by key, with the values that serve while the table has none. The client reads them into its Values,
// the server reads the same rows.

namespace game::friends::rows {

/// The most friends, and players on the black list, that the player may have.
inline constexpr int friendAmountUpper = 2402;
inline constexpr int blackListAmountUpper = 2410;
inline constexpr int ListCapOtherwise = 50;
/// The most requests that may wait for the player's answer.
inline constexpr int requestAmountUpper = 2409;
inline constexpr int RequestCapOtherwise = 30;
/// The points that may be sent, and collected, in a day.
inline constexpr int sendDegreeAmountUpper = 2412;
inline constexpr int fatchDegreeAmountUpper = 2404;
inline constexpr int DailyPointsOtherwise = 30;
/// The row of the refresh table at which the day's points start again.
inline constexpr int dayRefreshID = 2415;
inline constexpr int DayRefreshOtherwise = 1;

} // namespace game::friends::rows
