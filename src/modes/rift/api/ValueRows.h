#pragma once

// The rows of the value table that hold the rift's tuning values, by key, with the values that serve while the table
// has none. The client reads them into its Values, the
// server reads the same rows, so that both count with the same numbers.

namespace game::rift::rows {

/// The calendar period that runs while the rift is open.
inline constexpr int ShiKongLieXiPeriodID = 1500;
inline constexpr int PeriodOtherwise = 3;
/// Minutes of protection that one use of time cards adds.
inline constexpr int UseTimeCardAddSafemTime = 1502;
inline constexpr int CardMinutesOtherwise = 60;
/// Time cards spent by one use.
inline constexpr int UseTimeCardNum = 1506;
inline constexpr int CardsOtherwise = 1;
/// Helps a player may give a day.
inline constexpr int HelpMaxCount = 1507;
inline constexpr int HelpsOtherwise = 1;
/// Minutes that must remain before a seat's end for time cards.
inline constexpr int MinAddTime = 1508;
inline constexpr int LeastMinutesOtherwise = 60;
/// The daily on-hook cap, minutes.
inline constexpr int EverydayMaxTime = 1509;
inline constexpr int DailyMinutesOtherwise = 480;
/// The rewards of a won and of a lost help.
inline constexpr int HelpWinReward = 1510;
inline constexpr int HelpFaileReward = 1511;
/// The stage of the seat fights.
inline constexpr int ChallengeStageID = 1512;
inline constexpr int StageOtherwise = 101;
/// The idle show's joint attacks: their least and most heroes, and how likely one is.
inline constexpr int AttackHelpMinNum = 1514;
inline constexpr int AttackHelpMaxNum = 1515;
inline constexpr int AttackHelpProbability = 1516;
/// Seconds for which a call for help stays valid.
inline constexpr int InviteLoseTime = 1517;
/// The row of the refresh table at which the rift's day begins, and the one that serves while the value table has none.
inline constexpr int ClearDataRefreshId = 1519;
inline constexpr int DayRefreshOtherwise = 25;
/// The element at which the rift's hint bubble points.
inline constexpr int ShiKongLieXiBubble = 1520;
/// Privilege minutes a day.
inline constexpr int privilegeAddTime = 1521;
inline constexpr int PrivilegeMinutesOtherwise = 120;

} // namespace game::rift::rows
