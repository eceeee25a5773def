/*
 * Binds tutorial tip rows to their columns and gives the client two views of them, one sorted and
 * one grouped by tutorial node. Both views hold references to the table's rows, so a change to a
 * row shows in each.
 */
#include "battle/rules/tables/GuideBattleTables.h"

#include "base/Text.h"
#include "tables/BaseTableMgr.h"
#include "tables/binding/Columns.h"

namespace game::battle {

void GuideBattle_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(sort, "sort");
    c.FieldTitle(guideNode_id, "guideNode_id");
    c.FieldTitle(mp4Name, "mp4Name");
}

void GuideBattle_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    const Ref<BaseTableMgr> tables = BaseTableMgr::singleton();
    // With the language "en", "tip_zh_ch" becomes "tip_en"; without a table manager or a language
    // the name stays as read.
    if (initType == TableInitType::Client && tables && !tables->Language().empty())
        mp4Name = Replace(mp4Name, "zh_ch", tables->Language());
}

void GuideBattle_Table::InitImp(TableInitType initType) {
    // Outside the client both views stay empty.
    if (initType != TableInitType::Client)
        return;
    sortItems = items();
    sortItems.Sort([](const auto& a, const auto& b) { return a->sort < b->sort; });
    guideNodeItems.Clear();
    for (const auto& row : items())
        if (row->guideNode_id >= 1)
            guideNodeItems.GetOrAdd(row->guideNode_id).Add(row);
}

void GuideBattle_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
    c.FieldTitle(des, "des");
}

} // namespace game::battle
