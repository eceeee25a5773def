#pragma once

#include "base/List.h"
#include "modes/wheel_war/api/ValueRows.h"
#include "modes/wheel_war/api/WheelWarRules.h"
#include "tables/values/TuningValues.h"

namespace game::wheel_war {

/// The wheel war's tuning values, from the rows of api/ValueRows.h. Most are the server's and only read here.
struct Values : TuningValues<Values> {
    int Refresh_Data_RefreshId = Int(rows::Refresh_Data_RefreshId, rows::DataRefreshOtherwise);
    int Front_Hero_Count = Int(rows::Front_Hero_Count, 2);
    int Attact_Assist_Hero_Count = Int(rows::Attact_Assist_Hero_Count, 2);
    int Defend_Assist_Hero_Count = Int(rows::Defend_Assist_Hero_Count, 2);
    int Magic_Hero_Count = Int(rows::Magic_Hero_Count, 2);
    /// The fewest heroes of a pool that opens a run.
    int Battle_Min_Hero_Count = Int(rows::Battle_Min_Hero_Count, rows::FewestHeroesOtherwise);
    /// The most heroes of a pool.
    int Max_Select_Hero_Count = Int(rows::Max_Select_Hero_Count, rows::MostHeroesOtherwise);
    List<int> Front_Hero_Joblist = Ints(rows::Front_Hero_Joblist, "");
    List<int> Attact_Assist_Joblist = Ints(rows::Attact_Assist_Joblist, "");
    List<int> Defend_Assist_Joblist = Ints(rows::Defend_Assist_Joblist, "");
    List<int> Magic_Hero_Joblist = Ints(rows::Magic_Hero_Joblist, "");
    int StageId = Int(rows::StageId, rows::StageOtherwise);
    int RankingEmailId = rows::RankingEmailId;
    /// Battles in a run.
    int Max_Time = BattlesOfARun;
    int Match_Level_MaxPlayer = Int(rows::Match_Level_MaxPlayer, 10000);
    int Active_Day_Num = Int(rows::Active_Day_Num, 14);
    int Default_Max_Level = 100;
    /// The battle value is divided by this for the base score.
    float Base_Score_Param = Float(rows::Base_Score_Param, rows::BaseScoreParamOtherwise);
    /// The base score's battle term is at least this.
    float Min_Base_Score = Float(rows::Min_Base_Score, rows::MinBaseScoreOtherwise);
    int RankMaxCount = Int(rows::RankMaxCount, 100);
    /// The mode's system: its open state and its week's start.
    int MenuId = Int(rows::MenuId, rows::MenuIdOtherwise);
    /// Challenges of a run above the easiest difficulty. Before the values are read it holds 5, after 15 without
    /// its row.
    int ChallengeCount = Int(rows::ChallengeCount, rows::ChallengesOtherwise, 5);
};

} // namespace game::wheel_war
