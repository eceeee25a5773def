/*
 * Binds the columns of both reminder tables to row fields by title, so a column renamed in a table
 * must be renamed here too.
 */
#include "shell/push/Tables.h"

#include "tables/binding/Columns.h"

namespace game::push {

void push_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(parameter, "parameter");
    c.FieldTitle(time, "time");
}

void push_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(title, "title");
    c.FieldTitle(des, "des");
}

} // namespace game::push
