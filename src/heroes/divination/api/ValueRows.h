#pragma once

// The rows of the value table that hold the divine draws' tuning values that the server counts with too, by key, with
// the values that serve while the table has none. The client reads them into its Values, the server reads the same
// rows.

namespace game::divination::rows {

/// The draws of each hero, and the refresh row at whose times every hero has them all again.
inline constexpr int DivineInitTimes = 1701;
inline constexpr int DivineInitTimesOtherwise = 3;
inline constexpr int Refresh_id = 1711;
inline constexpr int Refresh_idOtherwise = 1;
/// The price factors of a hero's first to fifth draw, from these rows on: heroes of rarity 5 have their own.
inline constexpr int DivineMoneyCostRate_Sr_R = 1706;
inline constexpr int DivineMoneyCostRate_SSr = 1717;
inline constexpr int CostRates = 5;
inline constexpr float CostRateOtherwise = 1;
/// Every so many draws of a hero take the second, and the third, bracket of its fragment row (see DivineRules.h).
inline constexpr int DivineCountGetReward2 = 1715;
inline constexpr int DivineCountGetReward2Otherwise = 3;
inline constexpr int DivineCountGetReward3 = 1716;
inline constexpr int DivineCountGetReward3Otherwise = 5;

} // namespace game::divination::rows
