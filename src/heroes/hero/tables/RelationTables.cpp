/*
 * Turns the favour and heartbeat rows into lookups from accumulated experience to a level, and
 * from a level to its row or bonuses. Each InitImp empties and rebuilds the indexes, and the query
 * methods only read them, so a query means something only after InitImp has run. Favour data is
 * kept per job, with attribute bonuses summed up level by level; heartbeat has a single ladder of
 * running totals. In both, a row's experience is the cost of leaving that level, not of reaching
 * it.
 */
#include "heroes/hero/api/RelationTables.h"

#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game::hero {

using battle::ProType;

void favour_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(favour_lv, "favour_lv");
    c.FieldTitle(favour_stage, "favour_stage");
    c.FieldTitle(favour_exp, "favour_exp");
    c.FieldTitle(job_type, "job_type");
    c.FieldTitle(ap, "ap");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(ap_a, "ap_a");
    c.FieldTitle(hp_a, "hp_a");
}

void favour_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(favour_name, "favour_name");
    c.FieldTitle(favour_des, "favour_des");
}

void heartbeat_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(heartbeat_level, "heartbeat_level");
    c.FieldTitle(heartbeat_value, "heartbeat_value");
}

void favour_Table::InitImp(TableInitType initType) {
    minFavourLv = INT32_MAX;
    jobLevelFavourPairs.Clear();
    levelExpPairs.Clear();
    jobStageExpPairs.Clear();
    jobLevelAttrPairs.Clear();
    // Needs a pass of its own: the second loop compares each row with the lowest level of the
    // whole table, whatever the job.
    for (const Ref<favour_ITEM>& row : items())
        minFavourLv = std::min(minFavourLv, row->favour_lv);

    for (const Ref<favour_ITEM>& row : items()) {
        // A repeated (job, level) keeps its first row.
        if (!jobLevelFavourPairs.GetOrAdd(row->job_type).TryAdd(row->favour_lv, row))
            continue;
        // Rows that cost nothing add no step to the list. GetFavourLvByExp counts one level for
        // each step, starting at minFavourLv.
        if (row->favour_exp > 0)
            levelExpPairs.GetOrAdd(row->job_type).Add(row->favour_exp);
        // Levels that share a stage add up: costs of 100 and 200 in one stage give 300.
        jobStageExpPairs.GetOrAdd(row->job_type).GetOrAdd(row->favour_stage) += row->favour_exp;

        Dict<int, battle::PropertySet>& levels = jobLevelAttrPairs.GetOrAdd(row->job_type);
        battle::PropertySet bonus;
        // Bonuses are cumulative, so a job's rows must come in ascending level order; if the level
        // below is not stored yet, the sum starts from this row alone. With ap 10, 5, 5 on levels
        // 1 to 3, the stored attack is 10, 15, 20.
        const battle::PropertySet* below = row->favour_lv > minFavourLv ? levels.Find(row->favour_lv - 1) : nullptr;
        const auto add = [&](ProType type, float value) {
            bonus.Set(type, double{value} + (below ? below->Get(type) : 0.0));
        };
        add(ProType::Attack, row->ap);
        add(ProType::HP_Max, row->hp);
        add(ProType::Attack_Assist, row->ap_a);
        add(ProType::HP_Assist, row->hp_a);
        // Stored only after the last read through `below`, which points into this same dictionary.
        levels.Set(row->favour_lv, std::move(bonus));
    }
}

// The result points into the table's own index, so do not keep it across another InitImp. It is
// null for an unknown job or level.
const battle::PropertySet* favour_Table::GetAttr(int job, int level) const {
    const Dict<int, battle::PropertySet>* levels = jobLevelAttrPairs.Find(job);
    return levels ? levels->Find(level) : nullptr;
}

Ref<favour_ITEM> favour_Table::GetFavourItemByLv(int job, int level) const {
    const Dict<int, Ref<favour_ITEM>>* levels = jobLevelFavourPairs.Find(job);
    return levels ? levels->Get(level) : nullptr;
}

// Walks the costs until their sum exceeds the value. With lowest level 1, top level 3 and costs
// 100 and 200, 99 gives 1, 100 gives 2 and 300 gives 3. A job without costs gives -1, which also
// covers an empty table, where minFavourLv is still INT32_MAX.
int favour_Table::GetFavourLvByExp(int job, int value) const {
    const List<int>* needs = levelExpPairs.Find(job);
    if (!needs)
        return -1;
    int level = minFavourLv;
    int64_t sum = 0;
    for (const int need : *needs) {
        sum += need;
        if (value < sum)
            return level;
        ++level;
    }
    const int max = MaxFavourLevel(job);
    return level >= max ? max : level + 1;
}

// Scans the keys, since the index promises no order here; an unknown job gives 0.
int favour_Table::MaxFavourLevel(int job) const {
    const Dict<int, Ref<favour_ITEM>>* levels = jobLevelFavourPairs.Find(job);
    int max = 0;
    if (levels)
        for (const auto& [level, row] : *levels)
            max = std::max(max, level);
    return max;
}

// The part of the value earned inside the current level: 150 with costs 100 and 200 leaves 50. As
// in GetFavourLvByExp, -1 means the job has no costs.
int favour_Table::SwitchToLevelExp(int job, int value) const {
    const List<int>* needs = levelExpPairs.Find(job);
    if (!needs)
        return -1;
    int rest = value;
    for (const int need : *needs) {
        if (rest < need)
            return rest;
        rest -= need;
    }
    return value;
}

void heartbeat_Table::InitImp(TableInitType initType) {
    MaxExp = 0;
    MaxLevel = 0;
    HeartUpLevelValues.Clear();
    LevelItems.Clear();
    // A sorted copy, because the running totals must rise with the level for GetLevelByValue to
    // stop at the right one. Values 10, 20, 30 become totals 10, 30, 60.
    List<Ref<heartbeat_ITEM>> rows = items();
    rows.Sort([](const Ref<heartbeat_ITEM>& a, const Ref<heartbeat_ITEM>& b) {
        return a->heartbeat_level < b->heartbeat_level;
    });
    int64_t sum = 0;
    for (const Ref<heartbeat_ITEM>& row : rows) {
        MaxExp += row->heartbeat_value;
        sum += row->heartbeat_value;
        HeartUpLevelValues.Add(sum);
        MaxLevel = std::max(MaxLevel, row->heartbeat_level);
        if (!LevelItems.TryAdd(row->heartbeat_level, row))
            MyLog::LogError("Already have the level:{0}", row->heartbeat_level);
    }
}

// Reaching a total exactly moves up: with totals 10, 30, 60, a value of 9 gives level 1 and 10
// gives level 2. At 60 the count reaches 4 and is capped at MaxLevel, 3. An empty table gives 0.
// Counting from 1 presumes levels numbered 1, 2, 3 without gaps.
int heartbeat_Table::GetLevelByValue(int64_t value) const {
    int level = 1;
    for (const int64_t sum : HeartUpLevelValues) {
        if (value < sum)
            break;
        ++level;
    }
    return std::min(level, MaxLevel);
}

// Takes off the cost of each level below the current one: with costs 10, 20, 30, a sum of 35 is
// level 3 with 5 left. At the top level the surplus stays in, so 70 gives 40.
int64_t heartbeat_Table::GetLevelValueBySumValue(int64_t value) const {
    const int level = GetLevelByValue(value);
    if (!GetItemByLevel(level))
        return 0;
    for (int below = 1; below < level; ++below)
        if (const Ref<heartbeat_ITEM> row = GetItemByLevel(below))
            value -= row->heartbeat_value;
    return value;
}

} // namespace game::hero
