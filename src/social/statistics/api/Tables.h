#pragma once

#include "records/statistics/Enums.h"
#include "tables/SingletonTable.h"

namespace game::statistics {

/// The two cells of a comparison: a ConditionValueType and the target.
struct ConditionInfo {
    static constexpr int Absent = -1;

    int value_type = Absent;
    int value_exact = Absent;
};

/// A counter that the server keeps.
struct statistics_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    eConditionType type() const { return static_cast<eConditionType>(mainkey); }

    int id = 0;
    int mainkey = 0;
    // The parameters of the kind. Cells that hold -1 are left out, which moves the later ones up.
    List<int> subkeys;
    List<ConditionInfo> conditions;
    int refresh = 0;
    int period = 0;
    int con_id = 0;
    int statisticsType = 0;
};

struct statistics_Table : SingletonTable<statistics_Table, statistics_ITEM> {};

/// A condition. One of the type FromStatistics takes its kind, parameters and period from the counter that its first
/// subkey names, and only that way can it read a counter.
struct Achievement_condition_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    eConditionType key() const { return static_cast<eConditionType>(mainkey); }

    int id = 0;
    int mainkey = 0;
    // As those of a counter.
    List<int> subkeys;
    List<ConditionInfo> conditions;
    ConditionInfo result;
    int period_id = 0;
};

struct Achievement_condition_Table : SingletonTable<Achievement_condition_Table, Achievement_condition_ITEM> {};

struct Achievement_condition_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string des;    // as a goal, or once it is met
    std::string un_des; // while it is not met
};

struct Achievement_condition_s_Table : SingletonTable<Achievement_condition_s_Table, Achievement_condition_s_ITEM> {};

} // namespace game::statistics
