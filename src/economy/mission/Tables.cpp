/*
 * Binds the mission tables to their columns, checks them, and sorts their rows into the lists that
 * the rest of the mission code reads. Tables::Load queues the files, and after loading
 * Tables::Init calls each table's own Init, which registers its rows by kind. Mission rows are
 * marked as pre-quests before they are registered and sorted once all of them are in. The row and
 * table checks report rewards and pre-quests that do not exist.
 */
#include "economy/mission/Tables.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Set.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::mission {
namespace {

/// Marks the rows that another names as its pre-quest, a row naming itself included.
template <class Row>
void MarkPreQuests(const List<Ref<Row>>& rows) {
    for (const Ref<Row>& row : rows) {
        // A row that already carries the mark needs no second scan of the whole list.
        if (row->_isOtherPreQuest)
            continue;
        // If row 5 has pre_quest_id 4, the scan for row 4 stops at row 5 and marks row 4. One such
        // row is enough.
        for (const Ref<Row>& other : rows)
            if (other->I_pre_quest_id() == row->id) {
                row->_isOtherPreQuest = true;
                break;
            }
    }
}

// The ids are gathered in a first pass because a row may name one that comes later in the list. A
// pre_quest_id of -1 means there is none and is not reported.
template <class Row>
void CheckPreQuests(const List<Ref<Row>>& rows) {
    Set<int> ids;
    for (const Ref<Row>& row : rows)
        ids.Add(row->id);
    for (const Ref<Row>& row : rows)
        if (row->pre_quest_id != -1 && !ids.Contains(row->pre_quest_id))
            MyLog::LogError(Format("Achievement_ITEM not find pre_quest_id={0},id={1}", row->pre_quest_id, row->id));
}

/// Registers every row as a mission of that kind, after marking the rows that others wait for, then sorts the kind.
template <class Row>
void RegisterAll(const List<Ref<Row>>& rows, eMissionMainType type) {
    // The singleton must exist by now; it is used below without a null check.
    const Ref<Tables> tables = Tables::singleton();
    MarkPreQuests(rows);
    for (const Ref<Row>& row : rows)
        tables->RegisterMissionTemplates(type, row);
    tables->SortMainType(type);
}

void BindMissionText(MissionSRow& row, Columns& c) {
    c.FieldTitle(row.id, "id");
    c.FieldTitle(row.name, "name");
}

} // namespace

// Turns the raw condition texts into id lists, so "3#7" becomes 3 and 7. An empty text is not
// split, and its list stays empty, which means no conditions of that sort.
void MissionRow::Init(TableInitType initType) {
    TableItem::Init(initType);
    if (!_reach_condition.empty())
        reach_condition = CommonUtils::SplitArrayInt(_reach_condition, '#');
    if (!_appear_condition.empty())
        appear_condition = CommonUtils::SplitArrayInt(_appear_condition, '#');
}

void MissionRow::BindGoalColumns(Columns& c) {
    c.FieldTitle(_reach_condition, "reach_condition");
    c.FieldTitle(_appear_condition, "appear_condition");
    c.FieldTitle(count_condition, "countr_condition");
    c.FieldTitle(pre_quest_id, "pre_quest_id");
    c.FieldTitle(reward, "reward");
}

// The text in `what` takes the table error prefix as {0} and the reward id as {1}. It is formatted
// before the check runs, whether or not the reward exists.
void MissionRow::CheckReward(AssertContont& check, const char* what) const {
    check.CheckTable("reward", reward, Format(what, TableMgr::DataError(), reward));
}

// The type column is not the category that I_type reports, which stays -1 for these rows;
// Daily_Table::Init uses it to tell daily rows from weekly ones.
void Daily_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(Sorting, "Sorting");
    c.FieldTitle(icon, "icon");
    c.FieldTitle(menu_id, "menu_id");
    BindGoalColumns(c);
    c.FieldTitle(active_point, "active_point");
    c.FieldTitle(refresh_id, "refresh_id");
}

void Daily_ITEM::CheckImp(AssertContont& check) {
    CheckReward(check, "每日任务:{0}字段: reward数据:{1}在reward表不存在！");
}

// There is no type or active_point column here, so these rows keep the base answers: category -1
// and 0 points.
void Time_limit_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(Sorting, "Sorting");
    c.FieldTitle(icon, "icon");
    c.FieldTitle(menu_id, "menu_id");
    BindGoalColumns(c);
    c.FieldTitle(refresh_id, "refresh_id");
}

void Time_limit_ITEM::CheckImp(AssertContont& check) {
    CheckReward(check, "限时任务:{0}字段: reward数据:{1}在reward表不存在！");
}

// Here type is the category: I_type returns it, and both Tables and MissionsRedMgr group
// achievements by it.
void Achievement_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(menu_id, "menu_id");
    c.FieldTitle(Sorting, "Sorting");
    c.FieldTitle(icon, "icon");
    BindGoalColumns(c);
    c.FieldTitle(active_point, "active_point");
    c.FieldTitle(refresh_id, "refresh_id");
}

void Achievement_ITEM::CheckImp(AssertContont& check) {
    CheckReward(check, "成就任务:{0}字段: reward数据:{1}在reward表不存在！");
}

void MissionSRow::CollectCustomFields(Columns& c) {
    BindMissionText(*this, c);
}

// The type column splits the boxes between Daily and Week in Daily_count_Table::Init.
void Daily_count_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(active_count, "active_count");
    c.FieldTitle(reward, "reward");
}

void Daily_count_ITEM::CheckImp(AssertContont& check) {
    check.CheckTable("reward", reward,
                     Format("每日活跃:{0}字段: reward数据:{1}在reward表不存在！", TableMgr::DataError(), reward));
}

// No type column is needed, since all of these boxes belong to one kind.
void Achievement_count_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(active_count, "active_count");
    c.FieldTitle(reward, "reward");
}

void Achievement_count_ITEM::CheckImp(AssertContont& check) {
    check.CheckTable("reward", reward,
                     Format("成就活跃:{0}字段: reward数据:{1}在reward表不存在！", TableMgr::DataError(), reward));
}

// Marking runs over the whole table before the split, so a weekly row that names a daily one marks
// it too. Type 1 goes to Daily and type 2 to Week; a row of another type joins neither list,
// though Find still reaches it by id.
void Daily_Table::Init() {
    const Ref<Tables> tables = Tables::singleton();
    MarkPreQuests(items());
    for (const Ref<Daily_ITEM>& row : items()) {
        if (row->type == 1)
            tables->RegisterMissionTemplates(eMissionMainType::Daily, row);
        else if (row->type == 2)
            tables->RegisterMissionTemplates(eMissionMainType::Week, row);
    }
    // Sorting waits until the loop is done, because registering only appends. A kind that got no
    // rows is left without an entry.
    tables->SortMainType(eMissionMainType::Daily);
    tables->SortMainType(eMissionMainType::Week);
}

void Daily_Table::CheckImp(AssertContont&) {
    CheckPreQuests(items());
}

void Time_limit_Table::Init() {
    RegisterAll(items(), eMissionMainType::TimeLimit);
}

void Time_limit_Table::CheckImp(AssertContont&) {
    CheckPreQuests(items());
}

void Achievement_Table::Init() {
    RegisterAll(items(), eMissionMainType::AchieveMent);
}

void Achievement_Table::CheckImp(AssertContont&) {
    CheckPreQuests(items());
}

// Boxes are not sorted: each kind keeps them in the order of items(). As with missions, a type
// other than 1 or 2 is left out.
void Daily_count_Table::Init() {
    const Ref<Tables> tables = Tables::singleton();
    for (const Ref<Daily_count_ITEM>& row : items()) {
        if (row->type == 1)
            tables->RegisterMissionActiveCountTemplates(eMissionMainType::Daily, row->id, row);
        else if (row->type == 2)
            tables->RegisterMissionActiveCountTemplates(eMissionMainType::Week, row->id, row);
    }
}

void Achievement_count_Table::Init() {
    const Ref<Tables> tables = Tables::singleton();
    for (const Ref<Achievement_count_ITEM>& row : items())
        tables->RegisterMissionActiveCountTemplates(eMissionMainType::AchieveMent, row->id, row);
}

// The flag is set before anything is queued, so a repeated call returns at once and no table is
// queued twice.
void Tables::Load() {
    if (hasLoad)
        return;
    hasLoad = true;
    TableMgr& mgr = *TableMgr::singleton();
    mgr.WillLoadPublic<Daily_Table>("Daily");
    mgr.WillLoadPublic<Time_limit_Table>("Time_limit");
    mgr.WillLoadPublic<Achievement_Table>("Achievement");
    mgr.WillLoadPublic<Daily_count_Table>("Daily_count");
    mgr.WillLoadPublic<Achievement_count_Table>("Achievement_count");
    // The name tables go through the localized call, apart from the rule tables above.
    mgr.WillLoadLocalized<Daily_s_Table>("Daily_s");
    mgr.WillLoadLocalized<Time_limit_s_Table>("Time_limit_s");
    mgr.WillLoadLocalized<Achievement_s_Table>("Achievement_s");
}

// A table that has no singleton is skipped, and its kind then has no rows. The name tables are
// absent here because they are only searched by id. Registering appends without looking for
// duplicates, so a second call on the same object would list each row twice.
void Tables::Init() {
    if (const auto table = Daily_Table::singleton())
        table->Init();
    if (const auto table = Time_limit_Table::singleton())
        table->Init();
    if (const auto table = Achievement_Table::singleton())
        table->Init();
    if (const auto table = Daily_count_Table::singleton())
        table->Init();
    if (const auto table = Achievement_count_Table::singleton())
        table->Init();
}

// Both groupings are filled together and must hold the same rows. An achievement of type 3 lands
// in its kind's list and in category 3; a daily row lands in category -1.
void Tables::RegisterMissionTemplates(eMissionMainType type, const Ref<IMissionTemplate>& item) {
    allMissionTemplates.GetOrAdd(type).Add(item);
    allMissionTypeTemplates.GetOrAdd(type).GetOrAdd(item->I_type()).Add(item);
}

// The id parameter is left unnamed because boxes are kept in a plain list, not keyed by id.
void Tables::RegisterMissionActiveCountTemplates(eMissionMainType type, int,
                                                 const Ref<IMissionActiveCountTemplate>& item) {
    allMissionActiveCountTemplates.GetOrAdd(type).Add(item);
}

// Sorts both groupings, smallest Sorting first. The ContainsKey tests come before GetOrAdd so that
// sorting a kind without rows does not create an empty entry.
void Tables::SortMainType(eMissionMainType type) {
    const auto bySorting = [](const Ref<IMissionTemplate>& a, const Ref<IMissionTemplate>& b) {
        return a->I_sorting() < b->I_sorting();
    };
    if (allMissionTemplates.ContainsKey(type))
        allMissionTemplates.GetOrAdd(type).Sort(bySorting);
    if (allMissionTypeTemplates.ContainsKey(type))
        for (auto& [subType, rows] : allMissionTypeTemplates.GetOrAdd(type))
            rows.Sort(bySorting);
}

// With -1 the whole kind counts: rows worth 10, 20 and 30 give 60. Daily, weekly and time-limited
// rows have category -1, so another subType gives 0 for them. The addition saturates, so a very
// large sum stays at the limit and does not wrap round.
int Tables::GetTotalActiveCount(eMissionMainType type, int subType) const {
    const List<Ref<IMissionTemplate>>* rows = allMissionTemplates.Find(type);
    if (!rows)
        return 0;
    int total = 0;
    for (const Ref<IMissionTemplate>& row : *rows)
        if (subType == -1 || row->I_type() == subType)
            total = SaturatingAdd(total, row->I_active_point());
    return total;
}

} // namespace game::mission
