#pragma once

// The rows of the value table that hold the growth fund's tuning values, by key, and the value that serves where the
// table lacks a row. The client reads them into its Values, the server reads the same rows.

namespace game::growth_fund::rows {

/// The shop whose first item is the fund's package.
inline constexpr int FundShopID = 5000;
inline constexpr int FundShopIDOtherwise = 101;
/// The fund's kind of activity.
inline constexpr int FundActivityID = 5001;
inline constexpr int FundActivityIDOtherwise = 16;
/// Days of the sale, from the creation day as day 1.
inline constexpr int FundTotalDays = 5002;
inline constexpr int FundTotalDaysOtherwise = 15;
/// The hub reminds of the sale from this many days left on.
inline constexpr int TiShiLeftDayLimit = 5003;
inline constexpr int TiShiLeftDayLimitOtherwise = 7;

} // namespace game::growth_fund::rows
