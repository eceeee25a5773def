/*
 * Binds a row of id and text in two ways, by field number and by column title; a new member needs
 * an entry in both.
 */
#include "tables/rows/texts/StringSimple_TableItem.h"

#include "base/Class.h"
#include "tables/binding/Columns.h"

namespace game {

void StringSimple_TableItem::Describe(Class<StringSimple_TableItem>& c) {
    c.Base<TableItem>();
    c.Subtype<TableItem>(101);
    c.Field<&StringSimple_TableItem::m_id>(1);
    c.Field<&StringSimple_TableItem::m_value>(2);
}

void StringSimple_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_value, "value");
}

} // namespace game
