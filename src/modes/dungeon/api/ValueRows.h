#pragma once

// The rows of the value table that hold the dungeon's tuning values, by key. The client reads them into its Values,
// the server reads the same rows, so that both count with the same numbers. Beside a row that both read stands the
// value that serves while the value table has none.

namespace game::dungeon::rows {

/// Challenges of a room's boss that the server allows in each wave; it refuses the next one. The count starts again
/// with the next wave, and at each time of the refresh row below.
inline constexpr int ChallenegeBossTimesLimit = 1101;
inline constexpr int BossChallengesOtherwise = 1;
inline constexpr int ChallengeBossDemond = 1102;
/// Seconds between two refreshes of a stage's rooms.
inline constexpr int RefreshCD = 1103;
/// Rooms that may be entered within the counting window; one more starts the punishment.
inline constexpr int ExitWatchRoomCountLimit = 1104;
inline constexpr int EntriesOtherwise = 5;
/// Seconds after the last counted entry at which the count goes back to 0.
inline constexpr int ExitWatchRoomLimitTime = 1105;
inline constexpr int EntryLapseOtherwise = 300;
/// Seconds the entry punishment lasts.
inline constexpr int PunishEnterWatchRoomTimes = 1106;
inline constexpr int PunishmentOtherwise = 300;
/// The row of the refresh table at whose times the boss challenges are counted afresh.
inline constexpr int Refresh_id = 1107;
inline constexpr int BossRefreshOtherwise = 3;
inline constexpr int PlayerCreateRoomTimeOut = 1108;
/// Seconds of the team editor's count-down in a matched room, and in the tutorial.
inline constexpr int PlayerEditerTeamTimeout = 1109;
inline constexpr int PlayerEditerTeamGuideTimeout = 1135;
inline constexpr int PlayerWatchRoomTimeOut = 1110;
inline constexpr int OnePlayerWatchRoomCount = 1111;
inline constexpr int OnePlayerSlotWatchCount = 1112;
inline constexpr int InviteLimitTime = 1113;
/// Players, the owner among them, that a created room needs before it can start.
inline constexpr int CreateRoomStartOnHookPlayerCountLimit = 1114;
inline constexpr int StartPlayersOtherwise = 3;
inline constexpr int ApplyRoomWaitTimeout = 1116;
inline constexpr int min_room_id = 1118;
inline constexpr int PlayerGuideModeWatchRoomTimeOut = 1121;
inline constexpr int ApplyRoomGuideModeWaitTimeout = 1122;
/// The tutorial stage.
inline constexpr int guideRoomResID = 1123;
inline constexpr int firstPosRobotTimeLower = 1124;
inline constexpr int firstPosRobotTimeUpper = 1125;
inline constexpr int secondPosRobotTimeLower = 1126;
inline constexpr int secondPosRobotTimeUpper = 1127;
/// The dungeon's game system.
inline constexpr int systemOpenID = 1128;
/// The dungeon's tutorial, and its heroes.
inline constexpr int GuideID = 1129;
inline constexpr int Guide_frontHero = 1130;
inline constexpr int Guide_MidHero = 1131;
inline constexpr int Guide_BackHero = 1132;
/// The tutorial room stands on the map for this stage.
inline constexpr int guideRoomRefStageID = 1133;
inline constexpr int guideBubbleUIName = 1134;
inline constexpr int teamCountBubbleUIName = 1136;
inline constexpr int battleBubbleUIName = 1137;

} // namespace game::dungeon::rows
