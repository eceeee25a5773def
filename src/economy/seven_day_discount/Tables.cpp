/*
 * Ties each field of a Discount row to the column title it is read from.
 */
#include "economy/seven_day_discount/Tables.h"

#include "tables/binding/Columns.h"

namespace game::seven_day_discount {

void Discount_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(BigImageUrl, "BigImageUrl");
    c.FieldTitle(Days, "Days");
}

} // namespace game::seven_day_discount
