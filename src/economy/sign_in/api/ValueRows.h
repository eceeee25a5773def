#pragma once

// The rows of the value table that hold the sign-in's price of a filled day, which the server charges, by key, with
// the values that serve while the table has none. The client reads them into its Values, the server reads the same
// rows.

namespace game::sign_in::rows {

/// What filling a missed day costs: the amount, and the currency type (2 is RechargeYB).
inline constexpr int fillCheckNeedMoneyAmount = 3201;
inline constexpr int FillAmountOtherwise = 10;
inline constexpr int fillCheckNeedMoneyType = 3200;
inline constexpr int FillCurrencyOtherwise = 2;

} // namespace game::sign_in::rows
