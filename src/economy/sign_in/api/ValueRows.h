#pragma once

// The rows of the value table that hold the sign-in's price of a filled day and its resets, which the server applies,
// by key, with the values that serve while the table has none. The client reads them into its Values, the server reads
// the same rows.

namespace game::sign_in::rows {

/// What filling a missed day costs: the amount, and the currency type (2 is RechargeYB).
inline constexpr int fillCheckNeedMoneyAmount = 3201;
inline constexpr int FillAmountOtherwise = 10;
inline constexpr int fillCheckNeedMoneyType = 3200;
inline constexpr int FillCurrencyOtherwise = 2;
/// The rows of the refresh table at which the sign-in's day and its month start again.
inline constexpr int dayRefreshID = 3202;
inline constexpr int DayRefreshOtherwise = 1;
inline constexpr int monthRefreshID = 3203;
inline constexpr int MonthRefreshOtherwise = 16;

} // namespace game::sign_in::rows
