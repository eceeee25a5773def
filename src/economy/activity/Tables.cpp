/*
 * Binds the columns of the activity table to the fields of Activity_Item and finds the row for a
 * kind of activity.
 */
#include "economy/activity/Tables.h"

#include "tables/binding/Columns.h"

namespace game::activity {

// The titles are the table's and differ from the field names in places: "MainBoard" fills
// mainBordImg. Renaming a field must leave its title alone.
void Activity_Item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "Type");
    c.FieldTitle(showType, "ShowType");
    c.FieldTitle(mainBordImg, "MainBoard");
    c.FieldTitle(actSideImg, "ActSide");
    c.FieldTitle(actText, "ActText");
    c.FieldTitle(actLink, "ActLink");
    c.FieldTitle(actInnerRes, "ActInnerRes");
    c.FieldTitle(mainLink, "MainLink");
    c.FieldTitle(resident, "Resident");
    c.FieldTitle(openCondition, "openCondition");
    c.FieldTitle(isCustom, "IsCustom");
    c.FieldTitle(IsShowBigImage, "IsShowBigImage");
    c.FieldTitle(BigImageUrl, "BigImageUrl");
    c.FieldTitle(SystemSwitchID, "SystemSwitchID");
    c.FieldTitle(prefabImg, "prefabImg");
}

Ref<Activity_Item> Activity_Table::GetItemByType(ActivityEnum type) {
    const Ref<Activity_Table> table = singleton();
    if (!table)
        return nullptr;
    // Rows hold the kind as a plain int, hence the cast. Each call searches the rows anew.
    return table->items().Find([&](const Ref<Activity_Item>& row) { return row->type == static_cast<int>(type); });
}

} // namespace game::activity
