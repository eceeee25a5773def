#pragma once

// The rows of the value table that both the client and the server read for the city walk, by key, with the value that
// serves where the table lacks the row. The client reads them into its Values, the server reads the same rows, so that
// a hero's mood is the same at both ends.

namespace game::city_walk::rows {

/// A cycle of moods in hours, and its spans.
inline constexpr int XinQingZhouQi = 2028;
inline constexpr int XinQingZhouQiOtherwise = 2;
inline constexpr int XinQingFenDuanShu = 2029;
inline constexpr int XinQingFenDuanShuOtherwise = 8;
/// The row of the refresh table at which the moods' day begins.
inline constexpr int CityWalk_RefreshID = 2059;
inline constexpr int CityWalk_RefreshIDOtherwise = 1;
/// The finger energy that one finger game needs, and the games of the guide: their product is a new player's energy.
inline constexpr int CaiQuan_XingDongLi_Limit = 2046;
inline constexpr int FingerEnergyOtherwise = 6;
inline constexpr int GuideFingPlayNumber = 2078;
inline constexpr int GuideGamesOtherwise = 1;

} // namespace game::city_walk::rows
