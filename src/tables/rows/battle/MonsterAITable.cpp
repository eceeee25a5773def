/*
 * Loads monster scripts and hands out a separate state for each use. The columns arrive as five
 * parallel lists, which Init folds into sorted entries, and GetAIData then wraps those entries in
 * new counters. The entries belong to the row and are shared by all states made from it, so only
 * the counters may change during use.
 */
#include "tables/rows/battle/MonsterAITable.h"

#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game {

// All five lists are bound with this one count, because Init reads them with the same index.
constexpr int EntryCount = 5;

void MonsterAI_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.ArrayTitles(conditions, "condition{0}", EntryCount);
    c.ArrayTitles(dotimes, "dotimes{0}", EntryCount);
    c.ArrayTitles(skillids, "skillid{0}", EntryCount);
    c.ArrayTitles(shouts, "shout{0}", EntryCount);
    c.ArrayTitles(prioritys, "priority{0}", EntryCount);
}

void MonsterAI_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    for (int i = 0; i < skillids.Count(); ++i) {
        // A slot without a skill is dropped along with its other values. Skills 11, 0, 12 with
        // priorities 1, 9, 3 leave 12 and then 11.
        if (skillids[i] <= 0)
            continue;
        const auto entry = monsterAIDatas.Add(New<MonsterItemAIData>());
        entry->condition = conditions[i];
        entry->dotimes = dotimes[i];
        entry->skillid = skillids[i];
        entry->shout = shouts[i];
        entry->priority = prioritys[i];
    }
    // The comparison leaves the order of equal priorities open. GetAIData copies the order made
    // here.
    monsterAIDatas.Sort([](const auto& a, const auto& b) { return a->priority > b->priority; });
}

void MonsterAI_ITEM::CheckImp(AssertContont& check) {
    if (check.initType() != TableInitType::Server)
        return;
    for (const auto& entry : monsterAIDatas)
        if (TableMgr::HaveSkill(entry->skillid) == false)
            MyLog::LogError("{0}页签MonsterAI id {1} 中的skill id {2} not found!", AssertContont::TableError, id,
                            entry->skillid);
}

Ref<MonsterAIData> MonsterAITable::GetAIData(int id) {
    const Ref<MonsterAI_ITEM> row = GetItemByID(id);
    if (!row)
        return nullptr;
    const auto state = New<MonsterAIData>();
    state->id = id;
    for (const auto& entry : row->monsterAIDatas) {
        const auto counter = state->aiDatas.Add(New<MonsterNewItemAIData>());
        // The count is copied so that using it up in one state leaves the row and other states
        // unchanged.
        counter->mayDoTime = entry->dotimes;
        counter->baseData = entry;
    }
    return state;
}

} // namespace game
