/*
 * Binds a jump target, whose number of parameters follows from the columns that the sheet has.
 */
#include "tables/rows/ui/SystemSwitch_TableItem.h"

#include "tables/binding/Columns.h"

namespace game {

void SystemSwitch_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_name, "name");
    c.FieldTitle(m_menu, "menu");
    // Each parameter takes two columns; name and menu make up the pair subtracted. With id, name,
    // menu and two pairs, 6 / 2 - 1 = 2.
    const int columnsBesideId = c.columeNames().Count() - c.columeNames().Contains("id");
    c.ClassTitles(m_switchParams, columnsBesideId / 2 - 1, [&](SystemSwitchParam& param, int n) {
        c.FieldTitle(param.paramMemberId, {"op{0}_name", n});
        c.FieldTitle(param.paramValue, {"op{0}_value", n});
    });
}

} // namespace game
