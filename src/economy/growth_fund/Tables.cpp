/*
 * Ties the members of the two growth fund row types to their table columns, which are named by
 * title.
 */
#include "economy/growth_fund/Tables.h"

#include "tables/binding/Columns.h"

namespace game::growth_fund {

void fund_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(reward, "reward");
    c.FieldTitle(grade, "grade");
}

void fund_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
}

} // namespace game::growth_fund
