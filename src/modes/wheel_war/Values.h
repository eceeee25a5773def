#pragma once

#include "base/List.h"
#include "tables/values/TuningValues.h"

namespace game::wheel_war {

/// The wheel war's tuning values. Most are the server's and only read here.
struct Values : TuningValues<Values> {
    int Refresh_Data_RefreshId = Int(5320, 1);
    int Front_Hero_Count = Int(5322, 2);
    int Attact_Assist_Hero_Count = Int(5323, 2);
    int Defend_Assist_Hero_Count = Int(5324, 2);
    int Magic_Hero_Count = Int(5325, 2);
    /// The fewest heroes of a pool that opens a run.
    int Battle_Min_Hero_Count = Int(5326, 9);
    /// The most heroes of a pool.
    int Max_Select_Hero_Count = Int(5327, 15);
    List<int> Front_Hero_Joblist = Ints(5328, "");
    List<int> Attact_Assist_Joblist = Ints(5329, "");
    List<int> Defend_Assist_Joblist = Ints(5330, "");
    List<int> Magic_Hero_Joblist = Ints(5331, "");
    int StageId = Int(5333, 100);
    int RankingEmailId = 110;
    /// Battles in a run.
    int Max_Time = 5;
    int Match_Level_MaxPlayer = Int(5334, 10000);
    int Active_Day_Num = Int(5335, 14);
    int Default_Max_Level = 100;
    /// The battle value is divided by this for the base score.
    float Base_Score_Param = Float(5352, 10000);
    /// The base score's battle term is at least this.
    float Min_Base_Score = Float(5360, 10);
    int RankMaxCount = Int(5361, 100);
    /// The mode's system: its open state and its week's start.
    int MenuId = Int(5364, 40);
    /// Challenges of a run above the easiest difficulty. Before the values are read it holds 5, after 15 without
    /// its row.
    int ChallengeCount = Int(6004, 15, 5);
};

} // namespace game::wheel_war
