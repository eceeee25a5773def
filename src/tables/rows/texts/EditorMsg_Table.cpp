/*
 * Pairs the placeholder keys and values of each row, then merges the pairs of rows with isBuff
 * above 0 into one dictionary for the table. The merge reads what the rows' Init has built, so it
 * must run after them.
 */
#include "tables/rows/texts/EditorMsg_Table.h"

#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game {

constexpr int WildcardCount = 20;

void EditorMsg_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(value, "value");
    c.FieldTitle(isBuff, "isBuff");
    c.ArrayTitles(wks, "wildcardKey{0}", WildcardCount);
    c.ArrayTitles(wvs, "wildcardValue{0}", WildcardCount);
}

void EditorMsg_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Key i belongs to value i, so wvs must be at least as long as wks. The value of an empty key
    // is ignored.
    for (int i = 0; i < wks.Count(); ++i)
        if (!wks[i].empty())
            wildcardValues.Set(wks[i], wvs[i]);
}

void EditorMsg_Table::InitImp(TableInitType initType) {
    for (const auto& row : items()) {
        if (row->isBuff <= 0)
            continue;
        for (const auto& [name, value] : row->wildcardValues) {
            if (allWildcardValues.ContainsKey(name))
                MyLog::LogError("通配符重复：{0} editormsg id: {1}", name, row->id);
            // A repeated name is logged, but the later value still replaces the earlier one.
            allWildcardValues.Set(name, value);
        }
    }
}

} // namespace game
