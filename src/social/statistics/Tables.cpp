/*
 * Maps the columns of the statistics and achievement condition tables to their row types. The
 * first two tables share BindParameters, which collects the subkeys and comparisons that
 * ConditionKind::Create later matches by position.
 */
#include "social/statistics/api/Tables.h"

#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game::statistics {
namespace {

constexpr int ComparisonCount = 2;

void BindParameters(Columns& c, List<int>& subkeys, List<ConditionInfo>& conditions) {
    subkeys.Clear();
    // Takes the subkey columns in the order of the titles and skips absent cells, so later ones
    // move up: 7, absent, 9 becomes {7, 9}, and 9 fills the kind's second key.
    for (const std::string& title : c.columeNames())
        if (int key = 0; title.starts_with("subkey") && c.FieldTitle(key, title) && key != ConditionInfo::Absent)
            subkeys.Add(key);

    // A comparison is kept only when its con_exact cell is present; a con_type alone does not
    // count.
    c.ClassTitles(conditions, ComparisonCount, [&](ConditionInfo& cells, int n) {
         c.FieldTitle(cells.value_type, {"con_type_{0}", n});
         c.FieldTitle(cells.value_exact, {"con_exact_{0}", n});
     }).SetAddCondition([](const ConditionInfo& cells) { return cells.value_exact != ConditionInfo::Absent; });
}

} // namespace

void statistics_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mainkey, "mainkey");
    BindParameters(c, subkeys, conditions);
    c.FieldTitle(refresh, "refresh");
    c.FieldTitle(period, "period");
    c.FieldTitle(con_id, "con_id");
    c.FieldTitle(statisticsType, "statisticsType");
}

void Achievement_condition_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mainkey, "mainkey");
    BindParameters(c, subkeys, conditions);
    // The target that the value is compared with, kept apart from the conditions, which are
    // parameters of the kind.
    c.FieldTitle(result.value_type, "count_type");
    c.FieldTitle(result.value_exact, "count_exact");
    c.FieldTitle(period_id, "period_id");
}

// Other rows do not refer to a counter, so their subkeys are left to ConditionKind::CheckTable.
void Achievement_condition_ITEM::CheckImp(AssertContont& check) {
    if (key() != eConditionType::FromStatistics)
        return;
    if (subkeys.IsEmpty())
        MyLog::LogError("Achievement_condition_ITEM id={0},subkeys.Length==0", id);
    else
        check.CheckTable("statistics", subkeys[0],
                         Format("Achievement_condition_ITEM({0}) not find statistics id={1}", id, subkeys[0]));
}

void Achievement_condition_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(des, "des");
    c.FieldTitle(un_des, "un_des");
}

} // namespace game::statistics
