#pragma once

// The rows of the value table that hold the tower's tuning values, by key. The client reads them into its Values, the
// server reads the same rows, so that both count with the same numbers.

namespace game::tower::rows {

/// The refresh rows that open and close the tower's week and that turn its day, and the refresh rows that serve while
/// the value table has none.
inline constexpr int startRefreshID = 2201;
inline constexpr int endRefreshID = 2202;
inline constexpr int dayRefreshID = 2203;
inline constexpr int StartRefreshOtherwise = 6;
inline constexpr int EndRefreshOtherwise = 7;
inline constexpr int DayRefreshOtherwise = 8;
/// The best climb above which a week's first entry jumps, and the count that serves while the value table has none.
inline constexpr int jumpLevelCount = 2206;
inline constexpr int JumpLevelCountOtherwise = 20;
/// Rows that the ranking screens show, and the capacity of each held ranking.
inline constexpr int ranking_show_top_count = 2208;
inline constexpr int ranking_max_player_count = 2209;
/// The zones of the level list.
inline constexpr int TowerZonesCount = 2210;
inline constexpr int activityID = 2211;
/// The tower's system for every opening check.
inline constexpr int systemOpenID = 2212;

} // namespace game::tower::rows
