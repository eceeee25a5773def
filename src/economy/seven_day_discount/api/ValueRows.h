#pragma once

// The rows of the value table that hold the seven-day discount's shop and final reward, which the server applies too,
// by key, with the values that serve while the table has none. The client reads them into its Values, the server
// reads the same rows.

namespace game::seven_day_discount::rows {

/// The shop whose items are the packs, day 1 first.
inline constexpr int DiscountShopID = 4102;
inline constexpr int PackShopOtherwise = 100;
/// The packs bought that earn the final reward, and its reward row.
inline constexpr int FinalRewardNeedBuyPackCount = 4104;
inline constexpr int PacksOtherwise = 5;
inline constexpr int FinalRewardID = 4105;
inline constexpr int FinalRewardOtherwise = 0;

} // namespace game::seven_day_discount::rows
