/*
 * Binds the columns of single colours and of gradients. The colours stay as the text of their
 * cells.
 */
#include "tables/rows/ui/Colors.h"

#include "tables/binding/Columns.h"

namespace game {

void Color_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_color, "color");
}

void GradientColor_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(color1, "color1");
    c.FieldTitle(color2, "color2");
}

} // namespace game
