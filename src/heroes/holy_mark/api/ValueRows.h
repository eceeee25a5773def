#pragma once

// The rows of the value table that hold the holy marks' prices and shares, which the server counts with too, by key,
// with the values that serve while the table has none. The client reads them into its Values, the server reads the
// same rows.

#include <array>

namespace game::holy_mark::rows {

/// The currency and the price per mark of feeding a holy core.
inline constexpr int HolyCore_UnitConsumeMoneyType = 2332;
inline constexpr int FeedCurrencyOtherwise = 1;
inline constexpr int HolyCore_UnitConsumeMoney = 2331;
inline constexpr int FeedPriceOtherwise = 100;
/// The value kind of rare lines.
inline constexpr int RareSubAttrType = 2313;
inline constexpr int RareKindOtherwise = 0;
/// The refine currencies: normal, high and highest stones, and gold.
inline constexpr std::array<int, 4> RefineConsumeMoneyIDs{2314, 2315, 2320, 2316};
inline constexpr std::array<int, 4> RefineCurrenciesOtherwise{9, 11, 10, 1};
/// The share of the refine charge that a fed mark gives back.
inline constexpr int RefineConsumeMoneyReturnPercentage = 2336;
inline constexpr float ReturnShareOtherwise = 0.8f;

} // namespace game::holy_mark::rows
