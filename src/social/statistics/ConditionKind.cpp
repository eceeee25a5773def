/*
 * Turns table rows into condition records and computes the values of live kinds. Both Init methods
 * build through Create, which copies a row's cells by position into the members that the kind
 * registered, and then check the ids with CheckTable. GetData evaluates a live condition, going
 * through StatisticsEventMgr when the kind is cached.
 */
#include "social/statistics/api/ConditionKind.h"

#include "framework/log/MyLog.h"
#include "social/statistics/api/StatisticsEventMgr.h"
#include "social/statistics/api/Tables.h"
#include "tables/TableMgr.h"

namespace game::statistics {
namespace {

Ref<ConditionValueFuncData> ComparisonOf(const ConditionInfo& cells) {
    return New<ConditionValueFuncData>(static_cast<ConditionValueType>(cells.value_type), cells.value_exact);
}

} // namespace

Ref<ConditionActionData> ConditionKind::Init(const statistics_ITEM& row) const {
    const Ref<ConditionActionData> counter = Create(row.subkeys, row.conditions);
    counter->conditionID = row.con_id;
    counter->statisticsID = row.id;
    counter->period = row.period;
    counter->refreshid = row.refresh;
    counter->statisticsType = static_cast<StatisticsEnum::StatisticsType>(row.statisticsType);
    // Comes after the ids are set, because the error lines print them.
    CheckTable(*counter);
    return counter;
}

Ref<ConditionActionData> ConditionKind::Init(const Achievement_condition_ITEM& row,
                                             const Ref<statistics_ITEM>& counter) const {
    // With a counter, the parameters, ids and period all come from the counter's row, and the
    // achievement row adds just its target. Without one, the row supplies its own and statisticsID
    // keeps its default.
    const Ref<ConditionActionData> condition = counter ? Init(*counter) : Create(row.subkeys, row.conditions);
    if (!counter) {
        condition->conditionID = row.id;
        condition->period = row.period_id;
    }
    condition->data = ComparisonOf(row.result);
    CheckTable(*condition);
    return condition;
}

// The member pointers were cast from the kind's own record class, so they may be applied only to a
// record that CreateBlank made.
Ref<ConditionActionData> ConditionKind::Create(const List<int>& subkeys, const List<ConditionInfo>& conditions) const {
    const Ref<ConditionActionData> made = CreateBlank();
    made->t_conditionType = type;
    // Cells and members pair up by position until either runs out. With two keys and the subkeys
    // {5}, the first member gets 5 and the second keeps its default.
    for (int i = 0; i < std::min(keys.Count(), subkeys.Count()); ++i)
        (*made).*keys[i].member = subkeys[i];
    for (int i = 0; i < std::min(comparisons.Count(), conditions.Count()); ++i)
        (*made).*comparisons[i] = ComparisonOf(conditions[i]);
    return made;
}

// Problems are logged and nothing more; the condition stays in use.
void ConditionKind::CheckTable(const ConditionActionData& condition) const {
    const std::string kind = FullTypeName(typeid(condition));
    for (const KeyField& key : keys) {
        const int id = condition.*key.member;
        if (!key.table.empty() && !TableMgr::singleton()->HasTableItem(key.table, id))
            MyLog::LogError("ConditionActionData type={0},statisticsID={1},conditionID={2},table={3} not find id={4}",
                            kind, condition.statisticsID, condition.conditionID, key.table, id);
        if (id == ConditionInfo::Absent)
            MyLog::LogError("ConditionActionData type={0},statisticsID={1},conditionID={2},keyObj={3}", kind,
                            condition.statisticsID, condition.conditionID, id);
    }
}

// Requires a live kind: calling an empty compute throws, so callers test IsLive first.
int64_t ConditionKind::GetData(const ConditionActionData& condition, Player& player) const {
    if (!isCached)
        return compute(condition, player).value_or(0);

    // The cache key is the first comparison alone. Two conditions of this type with the same func
    // and the value 5 share an entry, while the value 6 gets another; a kind without comparisons
    // has a single entry.
    StatisticsBaseEvent key;
    if (!comparisons.IsEmpty())
        if (const Ref<ConditionValueFuncData>& filter = condition.*comparisons.First())
            key = {filter->func, filter->value};

    const Ref<StatisticsEventMgr> cache = StatisticsEventMgr::singleton();
    if (const std::optional<int64_t> cached = cache->GetValue(type, key))
        return *cached;
    const std::optional<int64_t> value = compute(condition, player);
    // A missing logic gives 0 but is not cached, so the value is computed properly once the logic
    // exists.
    if (value)
        cache->SetValue(type, key, *value);
    return value.value_or(0);
}

} // namespace game::statistics
