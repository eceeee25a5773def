/*
 * Gathers every row's account into a set after loading, so that a lookup needs no scan and
 * duplicates collapse.
 */
#include "tables/rows/platform/Accountwhitelist_Table.h"

#include "tables/binding/Columns.h"

namespace game {

void Accountwhitelist_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(account, "account");
}

void Accountwhitelist_Table::InitImp(TableInitType initType) {
    for (const auto& row : items())
        accDic.Add(row->account);
}

} // namespace game
