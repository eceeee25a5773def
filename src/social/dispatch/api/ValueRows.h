#pragma once

// The rows of the value table that hold the dispatch's prices, which the server counts with too, by key, with the
// values that serve while the table has none. The client reads them into its Values, the server reads the same rows.

namespace game::dispatch::rows {

/// Minutes of time left that one diamond buys when a mission is finished at once.
inline constexpr int ImmediatelyFinishAppointMissionMoney = 1062;
inline constexpr float MinutesPerDiamondOtherwise = 5;
/// Diamonds that swap an offered mission for a high-grade one.
inline constexpr int ChangeHightQuestCost = 1067;
inline constexpr int EliteSwapCostOtherwise = 100;
/// The resets that the missions' allowance counts, and the allowance before the first reset, the rows of those after
/// each reset following it.
inline constexpr int RestTimesLimit = 1016;
inline constexpr int ResetsOtherwise = 3;
inline constexpr int FirstMaxCount = 1030;
inline constexpr int MaxCountOtherwise = 5;
/// The hero fragment's chance in percent for each hero sent, and the bonus when one of them fits the special request.
inline constexpr int RewardProbability = 1063;
inline constexpr int FragmentChanceOtherwise = 20;
inline constexpr int SpProbability = 1055;
inline constexpr int FragmentBonusOtherwise = 20;

} // namespace game::dispatch::rows
