#pragma once

// The rows of the value table that hold the summons' tuning values that the server counts with too, by key, with the
// values that serve while the table has none. The client reads them into its Values, the server reads the same rows.

namespace game::summon::rows {

/// Draws a day, and the refresh row at whose times they come back whole.
inline constexpr int maxCount = 2703;
inline constexpr int MaxCountOtherwise = 300;
inline constexpr int refreshID = 2704;
inline constexpr int RefreshIDOtherwise = 1;
/// Draws of a banner without a top-rarity card beyond which its pity raises the top rarity.
inline constexpr int lowNum = 2701;
inline constexpr int LowNumOtherwise = 50;
/// Pools that a choose-ten banner deals.
inline constexpr int chooseTenMaxNum = 2709;
inline constexpr int ChooseTenMaxNumOtherwise = 5;
/// Pools of a choose-ten banner that may be taken beyond the first.
inline constexpr int chooseTenBuyNum = 2718;
inline constexpr int ChooseTenBuyNumOtherwise = 1;
/// The card points that a hero drawn again gives, for a hero of rarity 3, 4 and 5.
inline constexpr int rCardChangeFruit = 2719;
inline constexpr int srCardChangeFruit = 2720;
inline constexpr int ssrCardChangeFruit = 2721;
inline constexpr int CardChangeFruitOtherwise = 1;

} // namespace game::summon::rows
