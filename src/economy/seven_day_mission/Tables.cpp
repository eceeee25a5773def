/*
 * Binds the columns of the seven-day tables to row fields and arranges the rows for lookup.
 * Missions and milestones are grouped when their table initialises; login rows and track views are
 * built on first request and then kept. A track view joins three tables, as its own row names the
 * mission group and the milestone group to take. The free functions at the end go through the
 * table singletons and give an empty, null or -1 result while the table is absent.
 */
#include "economy/seven_day_mission/Tables.h"

#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game::seven_day_mission {

void ActicityTaskItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_groupId, "group");
    c.FieldTitle(m_growCountId, "Grow_count");
    c.FieldTitle(charge, "charge");
    c.FieldTitle(m_shopId, "shopId");
}

void Grow_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_type, "type");
    c.FieldTitle(m_day, "Days");
    c.FieldTitle(m_taskId, "task1");
    c.FieldTitle(m_integral, "integral1");
    c.FieldTitle(m_menuId, "menu_id1");
    c.FieldTitle(m_countr_condition, "countr_condition1");
    c.FieldTitle(m_reward, "reward1");
    c.FieldTitle(m_topreward, "topreward");
}

void Grow_Count_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_Id, "id");
    c.FieldTitle(m_type, "type");
    c.FieldTitle(m_ActiveCount, "active_count");
    c.FieldTitle(m_Reward, "reward");
}

void SevenDays_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_Id, "id");
    c.FieldTitle(m_group, "group");
    c.FieldTitle(m_Reward, "reward");
    c.FieldTitle(m_Effect, "effect");
    c.FieldTitle(m_Quality, "quality");
    c.FieldTitle(m_Day, "day");
}

void Grow_s_Item::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_Id, "id");
    c.FieldTitle(m_name, "name1");
}

const List<Ref<Grow_TableItem>>* ActicityTask::GetMissionsByDay(int day) const {
    return isManyDayMission && manyDayMission ? manyDayMission->Find(day) : nullptr;
}

Ref<Grow_TableItem> ActicityTask::GetTaskByDayAndTaskId(int day, int taskId) const {
    if (const List<Ref<Grow_TableItem>>* rows = GetMissionsByDay(day))
        for (const Ref<Grow_TableItem>& row : *rows)
            if (row->m_taskId == taskId)
                return row;
    return nullptr;
}

// Groups rows by type, then by day: rows of type 3 on days 1, 1 and 2 give dic[3] two keys,
// holding two rows and one. The clear keeps a repeated initialisation from listing rows twice.
void GrowTable::InitImp(TableInitType initType) {
    SingletonTable::InitImp(initType);
    dic.Clear();
    for (const Ref<Grow_TableItem>& row : items())
        dic.GetOrAdd(row->m_type).GetOrAdd(row->m_day).Add(row);
}

void Grow_CountTable::InitImp(TableInitType initType) {
    SingletonTable::InitImp(initType);
    dic.Clear();
    for (const Ref<Grow_Count_TableItem>& row : items())
        dic.GetOrAdd(row->m_type).Add(row);
    // Sorted once all rows are in, which gives GetItemsByType its ascending order whatever the row
    // order of the table.
    for (auto& [type, rows] : dic)
        rows.Sort([](const Ref<Grow_Count_TableItem>& a, const Ref<Grow_Count_TableItem>& b) {
            return a->m_ActiveCount < b->m_ActiveCount;
        });
}

// The order by id is what GetIndexByGroupAndId counts in, and so what ties a row to the nth
// recorded login; m_Day plays no part.
const List<Ref<SevenDays_TableItem>>& SevenDaysTable::GetListByGroupId(int groupId) {
    if (!built) {
        built = true;
        for (const Ref<SevenDays_TableItem>& row : items())
            allData.GetOrAdd(row->m_group).Add(row);
        for (auto& [group, rows] : allData)
            rows.Sort(
                [](const Ref<SevenDays_TableItem>& a, const Ref<SevenDays_TableItem>& b) { return a->m_Id < b->m_Id; });
    }
    static const List<Ref<SevenDays_TableItem>> none;
    const List<Ref<SevenDays_TableItem>>* rows = allData.Find(groupId);
    return rows ? *rows : none;
}

int SevenDaysTable::GetIndexByGroupAndId(int group, int id) {
    const List<Ref<SevenDays_TableItem>>& rows = GetListByGroupId(group);
    return rows.FindIndex([id](const Ref<SevenDays_TableItem>& row) { return row->m_Id == id; });
}

List<Ref<SevenDays_TableItem>> SevenDaysTable::sevenList() {
    return GetListByGroupId(Value::SevenLoginGroupId);
}

List<Ref<SevenDays_TableItem>> SevenDaysTable::fiftenList() {
    return GetListByGroupId(Value::FiftenLoginGroupId);
}

// The Grow and Grow_count tables should be present before a track is first requested, because the
// view is kept as it was first built.
Ref<ActicityTask> ActicityTaskTable::GetActicityTaskById(int id) {
    const Ref<ActicityTaskItem> row = GetItemByID(id);
    if (!row) {
        MyLog::LogError(Format("ActicityTaskTable GetActicityTaskById ActicityTaskItem==null, id:{0}", id));
        return nullptr;
    }
    if (const Ref<ActicityTask>* cached = dic.Find(id))
        return *cached;
    // Stored before it is filled: the dictionary holds the same object, so the fields set below
    // reach the kept view.
    const auto task = dic.Add(id, New<ActicityTask>());
    task->isCharge = row->charge == 1;
    task->shopId = row->m_shopId;
    const Ref<GrowTable> grows = GrowTable::singleton();
    const DayMissions* days = grows ? grows->GetGrowsByType(row->m_groupId) : nullptr;
    // Two or more distinct days make a calendar: days 1, 2 and 5 give maxDay 5. A single day
    // leaves a one-list track with maxDay 0.
    if (days && days->Count() >= 2) {
        task->isManyDayMission = true;
        // This points into GrowTable's own map, which must stay in place while the view is used;
        // the milestones below are copied.
        task->manyDayMission = days;
        for (const int day : days->Keys())
            task->maxDay = std::max(task->maxDay, day);
    } else if (days) {
        // A group on one day other than -1 is a one list without missions.
        task->oneDayMission = days->Get(-1);
    }
    if (const Ref<Grow_CountTable> counts = Grow_CountTable::singleton())
        if (const List<Ref<Grow_Count_TableItem>>* milestones = counts->GetItemsByType(row->m_growCountId))
            task->growCountItems = *milestones;
    return task;
}

// Counted from the table, so a row added to the group lengthens the track; 0 while there is no
// table.
int Value::SevenLoginReward_Total_Days() {
    return LoginRows(SevenLoginGroupId).Count();
}

int Value::FiftenLoginReward_Total_Days() {
    return LoginRows(FiftenLoginGroupId).Count();
}

Ref<ActicityTask> FindActicityTask(int id) {
    const Ref<ActicityTaskTable> table = ActicityTaskTable::singleton();
    return table ? table->GetActicityTaskById(id) : nullptr;
}

const List<Ref<SevenDays_TableItem>>& LoginRows(int groupId) {
    static const List<Ref<SevenDays_TableItem>> none;
    const Ref<SevenDaysTable> table = SevenDaysTable::singleton();
    return table ? table->GetListByGroupId(groupId) : none;
}

int LoginIndex(int groupId, int id) {
    const Ref<SevenDaysTable> table = SevenDaysTable::singleton();
    return table ? table->GetIndexByGroupAndId(groupId, id) : -1;
}

} // namespace game::seven_day_mission
