#pragma once

// The seven-day files: "acticitytask" (one mission track a row), "Grow" (its missions), "Grow_count" (its point
// milestones), "sevendays" (the days of the login tracks) and "Grow_s" (the missions' names). `ActicityTask` is the
// view of one track that the screens and badges read; `Value` holds the feature's constants.

#include "base/Dict.h"
#include "base/List.h"
#include "economy/seven_day_mission/api/ValueRows.h"
#include "tables/SingletonTable.h"
#include "tables/values/TuningValues.h"

namespace game::seven_day_mission {

struct ActicityTaskItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;

    int m_id = 0;
    int m_groupId = 0;
    int m_growCountId = 0;
    int charge = 0;
    int m_shopId = 0;
};

struct Grow_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;

    int m_id = 0;
    int m_type = 0;
    int m_day = 0;
    int m_taskId = 0; // -1: a placeholder, never listed
    int m_integral = 0;
    int m_menuId = 0;
    int m_countr_condition = 0;
    int m_reward = 0;
    int m_topreward = 0;
};

struct Grow_Count_TableItem : TableItem {
    int t_id() const override { return m_Id; }
    void CollectCustomFields(Columns& c) override;

    int m_Id = 0;
    int m_type = 0;
    int m_ActiveCount = 0;
    int m_Reward = 0;
};

struct SevenDays_TableItem : TableItem {
    int t_id() const override { return m_Id; }
    void CollectCustomFields(Columns& c) override;

    int m_Id = 0;
    int m_group = 0;
    int m_Reward = 0;
    std::string m_Effect;
    int m_Quality = 0;
    int m_Day = 0;
};

struct Grow_s_Item : TableItem {
    int t_id() const override { return m_Id; }
    void CollectCustomFields(Columns& c) override;

    int m_Id = 0;
    std::string m_name;
};

using DayMissions = Dict<int, List<Ref<Grow_TableItem>>>;

/// One track as the screens read it: a calendar of days, or one list (all its missions on day -1).
class ActicityTask : public Object {
public:
    /// Null for a day without missions and for a one-list track.
    const List<Ref<Grow_TableItem>>* GetMissionsByDay(int day) const;
    /// The day's first row of that condition; null when there is none.
    Ref<Grow_TableItem> GetTaskByDayAndTaskId(int day, int taskId) const;

    bool isCharge = false;
    int shopId = 0;
    bool isManyDayMission = false;
    int maxDay = 0;
    /// The table's own map, shared.
    const DayMissions* manyDayMission = nullptr;
    List<Ref<Grow_TableItem>> oneDayMission;
    List<Ref<Grow_Count_TableItem>> growCountItems;
};

struct GrowTable : SingletonTable<GrowTable, Grow_TableItem> {
    /// Null for an unknown group.
    const DayMissions* GetGrowsByType(int type) const { return dic.Find(type); }

    Dict<int, DayMissions> dic;

protected:
    void InitImp(TableInitType initType) override;
};

struct Grow_CountTable : SingletonTable<Grow_CountTable, Grow_Count_TableItem> {
    /// Ascending by points; null for an unknown group.
    const List<Ref<Grow_Count_TableItem>>* GetItemsByType(int type) const { return dic.Find(type); }

    Dict<int, List<Ref<Grow_Count_TableItem>>> dic;

protected:
    void InitImp(TableInitType initType) override;
};

struct SevenDaysTable : SingletonTable<SevenDaysTable, SevenDays_TableItem> {
    /// Ascending by id; an unknown group gives an empty list.
    /// The group's rows by id, held by the table; empty for an unknown group.
    const List<Ref<SevenDays_TableItem>>& GetListByGroupId(int groupId);
    /// The row's place in its group from 0, or -1.
    int GetIndexByGroupAndId(int group, int id);
    List<Ref<SevenDays_TableItem>> sevenList();
    List<Ref<SevenDays_TableItem>> fiftenList();

private:
    Dict<int, List<Ref<SevenDays_TableItem>>> allData;
    bool built = false;
};

struct ActicityTaskTable : SingletonTable<ActicityTaskTable, ActicityTaskItem> {
    /// Built on first request and kept; null (logged) for an unknown track.
    Ref<ActicityTask> GetActicityTaskById(int id);

private:
    Dict<int, Ref<ActicityTask>> dic;
};

struct Grow_s_Table : SingletonTable<Grow_s_Table, Grow_s_Item> {};

/// The feature's constants; only `Mission_Total_Days` comes from the value table (its row in api/ValueRows.h), read
/// at `Init()`.
struct Value : TuningValues<Value> {
    static constexpr int RedScale = 1000000;
    static constexpr int SevenMissionId = 1;
    static constexpr int SevenLoginGroupId = 1;
    static constexpr int FiftenLoginGroupId = 2;
    static constexpr int SevenDateMissionSystemOpenID = 27;
    static constexpr int SevenDateLoginSystemOpenID = 28;

    /// The rows of the seven-day and fifteen-day groups, counted on every read.
    static int SevenLoginReward_Total_Days();
    static int FiftenLoginReward_Total_Days();

    /// The last player day on which the calendar is open.
    int Mission_Total_Days = Int(rows::Mission_Total_Days, rows::Mission_Total_DaysOtherwise);
};

/// The track view of `id`; null while there is no table.
Ref<ActicityTask> FindActicityTask(int id);
/// The rows of a login group; empty while there is no table.
const List<Ref<SevenDays_TableItem>>& LoginRows(int groupId);
int LoginIndex(int groupId, int id);

} // namespace game::seven_day_mission
