/*
 * Binds the top-up products and their companion text rows, and indexes the products by iosid and
 * by kqdvalue for the lookups in the header.
 */
#include "tables/rows/platform/Recharge_Table.h"

#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game {

void Recharge_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(price, "price");
    c.FieldTitle(value, "value");
    c.FieldTitle(kqdvalue, "kqdvalue");
    c.FieldTitle(type, "type");
    c.FieldTitle(first_double, "first_double");
    c.FieldTitle(recommend, "recommend");
    c.FieldTitle(path, "path");
    c.FieldTitle(iosid, "iosid");
}

void Recharge_TableItem::CheckImp(AssertContont& check) {
    check.CheckAtlas(path, "path");
}

void Recharge_s_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
    c.FieldTitle(rec_text, "rec_text");
}

void Recharge_Table::InitImp(TableInitType initType) {
    for (const auto& row : items()) {
        iosDic.Set(row->iosid, row);
        // Set replaces an earlier entry: if rows 1 and 2 both have kqdvalue 60, a lookup of 60
        // gives row 2. The replaced row stays reachable by its id.
        valueDic.Set(row->kqdvalue, row);
    }
}

} // namespace game
