/*
 * Maps the columns of the table "Access" and trims its rows to the systems really named.
 */
#include "economy/goods_source/Tables.h"

#include "tables/binding/Columns.h"

namespace game::goods_source {

constexpr int SystemColumns = 6;

void Access_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.ArrayTitles(systems, "system_{0}", SystemColumns);
}

void Access_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Unused columns would otherwise keep the list from being empty, the sign by which
    // GetGoodsSourceData returns null.
    systems.RemoveAll([](int system) { return system <= 0; });
}

} // namespace game::goods_source
