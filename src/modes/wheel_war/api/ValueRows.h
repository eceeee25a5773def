#pragma once

// The rows of the value table that hold the wheel war's tuning values, by key. The client reads them into its Values,
// the server reads the same rows, so that both count with the same numbers.

namespace game::wheel_war::rows {

/// The row of the refresh table at which the day's data starts again, and the one that serves while the value table
/// has none.
inline constexpr int Refresh_Data_RefreshId = 5320;
inline constexpr int DataRefreshOtherwise = 1;
/// The heroes of each job that a pool is meant to hold.
inline constexpr int Front_Hero_Count = 5322;
inline constexpr int Attact_Assist_Hero_Count = 5323;
inline constexpr int Defend_Assist_Hero_Count = 5324;
inline constexpr int Magic_Hero_Count = 5325;
/// The fewest heroes of a pool that opens a run, and the most heroes of a pool, with the counts that serve while the
/// value table has none.
inline constexpr int Battle_Min_Hero_Count = 5326;
inline constexpr int Max_Select_Hero_Count = 5327;
inline constexpr int FewestHeroesOtherwise = 9;
inline constexpr int MostHeroesOtherwise = 15;
/// The jobs of each of those kinds.
inline constexpr int Front_Hero_Joblist = 5328;
inline constexpr int Attact_Assist_Joblist = 5329;
inline constexpr int Defend_Assist_Joblist = 5330;
inline constexpr int Magic_Hero_Joblist = 5331;
/// The stage of the run's battles.
inline constexpr int StageId = 5333;
inline constexpr int StageOtherwise = 100;
/// The row of the mail table by which the week's rewards come; no row of the value table names it.
inline constexpr int RankingEmailId = 110;
inline constexpr int Match_Level_MaxPlayer = 5334;
inline constexpr int Active_Day_Num = 5335;
/// The battle value is divided by this for the base score, whose battle term is at least Min_Base_Score.
inline constexpr int Base_Score_Param = 5352;
inline constexpr float BaseScoreParamOtherwise = 10000;
inline constexpr int Min_Base_Score = 5360;
inline constexpr float MinBaseScoreOtherwise = 10;
inline constexpr int RankMaxCount = 5361;
/// The mode's system: its open state and its week's start; and the one that serves while the value table has none.
inline constexpr int MenuId = 5364;
inline constexpr int MenuIdOtherwise = 40;
/// Challenges of a run above the easiest difficulty, and the count that serves while the value table has none.
inline constexpr int ChallengeCount = 6004;
inline constexpr int ChallengesOtherwise = 15;

} // namespace game::wheel_war::rows
