#pragma once

// The rows of the value table that hold the guild's tuning values that both ends count with, by key, and the value
// that serves where the table lacks a row. The client reads them into its Values, the server reads the same rows.

#include <array>

namespace game::guild::rows {

/// Diamonds that found a guild, and that rename one.
inline constexpr int CreateUnionCost = 4302;
inline constexpr int CreateUnionCostOtherwise = 300;
inline constexpr int ModifyNameCost = 4303;
inline constexpr int ModifyNameCostOtherwise = 50;
/// How many guilds a player without one is recommended at once.
inline constexpr int recommandUnionNum = 4313;
inline constexpr int RecommendedOtherwise = 3;
/// The days after leaving a guild in which the player may not found one, apply to one or accept an invitation.
inline constexpr int exitUnionCoolDownTime = 4304;
inline constexpr int ExitCoolDownDaysOtherwise = 1;
/// The days after renaming a guild in which the player may not rename it again.
inline constexpr int modifyUnionNameCoolDownTime = 4312;
inline constexpr int RenameCoolDownDaysOtherwise = 3;
/// The mail row of the guild boss's reward to the day's star.
inline constexpr int UnionPersonBattleMaxDamageMailID = 4332;
inline constexpr int StarMailOtherwise = 111;
/// The short number of the server's first guild; each guild after it has the next.
inline constexpr int numIDInitValue = 4300;
inline constexpr int FirstNumberOtherwise = 1;
/// How many vice-chairmen, elites and plain members a guild may have; -1 for no cap.
inline constexpr int ViceChairmanCap = 4309;
inline constexpr int ViceChairmanCapOtherwise = 3;
inline constexpr int EliteCap = 4310;
inline constexpr int EliteCapOtherwise = 10;
inline constexpr int MemberCap = 4311;
inline constexpr int MemberCapOtherwise = -1;
/// The two kinds of contribution, six rows each from this one on: the currency paid, the amount paid, the contribution
/// value, the currency received, the amount received and the guild fund added.
inline constexpr int FirstContribution = 4316;
/// The rows of the refresh table at which the day's contributions, and the guild boss's records, start again.
inline constexpr int UnionContributeRefreshID = 4328;
inline constexpr int UnionPersonBattleBossRefreshID = 4334;
inline constexpr int DayRefreshOtherwise = 1;
inline constexpr int ContributionRows = 6;
inline constexpr std::array<std::array<int, ContributionRows>, 2> ContributionOtherwise{
    {{3, 100, 5, 41, 500, 1000}, {1, 20000, 1, 41, 100, 1000}}};

} // namespace game::guild::rows
