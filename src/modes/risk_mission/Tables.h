#pragma once

// "Grow": the risk missions by group, each a condition and a reward; "Grow_s": their titles. The seven-day missions
// read other columns of the same two files into tables of their own.

#include "base/List.h"
#include "tables/SingletonTable.h"

namespace game::risk_mission {

struct RiskMission_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int type = 0; // the group that an activity's data names
    int menu_id = 0;
    int condition = 0;
    int reward = 0;
};

struct RiskMission_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
};

struct RiskMission_table : SingletonTable<RiskMission_table, RiskMission_ITEM> {
    /// The rows of that group, in the order of the file.
    List<Ref<RiskMission_ITEM>> GetRewardGroup(int type);
};

struct RiskMission_s_table : SingletonTable<RiskMission_s_table, RiskMission_s_ITEM> {};

} // namespace game::risk_mission
