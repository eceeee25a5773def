/*
 * Binds the columns of buff groups, buff reject groups and conditions, and gathers the parameters
 * of a condition into one list.
 */
#include "tables/rows/battle/SkillRules.h"

#include "tables/binding/Columns.h"

namespace game {

void BuffGroupItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(msg, "msg");
}

void BuffRejectGroupItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(msg, "msg");
}

void ConditionItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(cType, "cType");
    c.FieldTitle(andOr, "andOr");
    c.FieldTitle(P1, "P1");
    c.FieldTitle(P2, "P2");
    c.FieldTitle(P3, "P3");
    c.FieldTitle(P4, "P4");
    c.FieldTitle(P5, "P5");
    c.FieldTitle(P6, "P6");
}

void ConditionItem::Init(TableInitType initType) {
    TableItem::Init(initType);
    // The order is kept but the gaps close: 3, 0, 7, 0, 0, 2 gives 3, 7, 2, so an index in ps does
    // not tell which column a value came from.
    for (const int parameter : {P1, P2, P3, P4, P5, P6})
        if (parameter > 0)
            ps.Add(parameter);
}

} // namespace game
