/*
 * Fills a row from three columns, each titled exactly like its field.
 */
#include "tables/rows/ui/content_type_s_Table.h"

#include "tables/binding/Columns.h"

namespace game {

void content_type_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type_name, "type_name");
    c.FieldTitle(pic, "pic");
}

} // namespace game
