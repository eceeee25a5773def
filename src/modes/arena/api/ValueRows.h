#pragma once

// The rows of the value table that hold the arena's tuning values, by key. The client reads them into its Values, the
// server reads the same rows, so that both count with the same numbers.

namespace game::arena::rows {

inline constexpr int ArenaFightVictoryRewardID = 1402;
inline constexpr int ArenaFightfailRewardID = 1403;
/// Seconds between two fetches of the opponents.
inline constexpr int RefreshTimeLimit = 1404;
/// The seconds of the wait after a lost challenge, and those that serve while the value table has none.
inline constexpr int ChallengeFaildWaitTime = 1406;
inline constexpr int WaitAfterLossOtherwise = 10;
inline constexpr int RecordingLifeTime = 1407;
inline constexpr int arena_npc_count = 1408;
inline constexpr int ranking_top_player_count = 1409;
inline constexpr int refresh_id = 1410;
inline constexpr int haf_MinRandomRanking = 1411;
inline constexpr int TotolRefreshPlayerCount = 1413;
inline constexpr int MoBaiPlayerCount = 1415;
/// The stage of the arena's fights.
inline constexpr int Stage_ID = 1416;
inline constexpr int StageOtherwise = 100;
/// The rates of the opponent search's bands, one row each.
inline constexpr int serchRates[] = {1417, 1418, 1419, 1420};
/// The daily reward time, as a row of the refresh table.
inline constexpr int arendRewardSend_id = 1427;
inline constexpr int RewardRefreshOtherwise = 1;
/// Only places up to this one can be liked.
inline constexpr int CanDianZanMaxRanking = 1430;
inline constexpr int LastLikedPlaceOtherwise = 10;
/// The longest motto, in 16-bit units, and the length that serves while the value table has none.
inline constexpr int QianMingMaxLength = 1431;
inline constexpr int LongestMottoOtherwise = 40;
/// Likes a day, with the count that serves while the value table has none, and the likes that one player may give
/// another in a day.
inline constexpr int DiZanMaxCount = 1432;
inline constexpr int DailyLikesOtherwise = 20;
inline constexpr int MaxDianZanNumForOnePlayer = 1433;
inline constexpr int LikesForOnePlayerOtherwise = 3;
inline constexpr int RemovePlayerMaxTime = 1434;
/// The row of the refresh table at which the likes of a day start again, and the one that serves while the value
/// table has none.
inline constexpr int RenQiResetRefreshID = 1435;
inline constexpr int LikesRefreshOtherwise = 17;
/// The rewards of a lost and of a won challenge.
inline constexpr int ChallengeFailRewardID = 1436;
inline constexpr int ChallengeScussessRewardID = 1437;
inline constexpr int LossRewardOtherwise = 101015;
inline constexpr int WinRewardOtherwise = 101001;
/// The element that the bubble announcing the arena points at.
inline constexpr int GuideBubbleOpenArena = 1438;
/// Days for which a battle record is kept, and those that serve while the value table has none.
inline constexpr int BattleRecordSaveTime = 1440;
inline constexpr int RecordDaysOtherwise = 7;
inline constexpr int RenQiRewardMaxRanking = 1441;

} // namespace game::arena::rows
