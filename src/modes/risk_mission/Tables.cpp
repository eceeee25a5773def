/*
 * Ties the fields of the mission and title rows to the column titles of their files, and picks out
 * one group's missions by scanning the whole table.
 */
#include "modes/risk_mission/Tables.h"

#include "tables/binding/Columns.h"

namespace game::risk_mission {

void RiskMission_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(menu_id, "menu_id1");
    c.FieldTitle(condition, "countr_condition1");
    c.FieldTitle(reward, "reward1");
}

void RiskMission_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name1");
}

// A group without rows gives an empty list; the entries are the table's own row objects.
List<Ref<RiskMission_ITEM>> RiskMission_table::GetRewardGroup(int type) {
    List<Ref<RiskMission_ITEM>> rows;
    for (const Ref<RiskMission_ITEM>& row : items())
        if (row->type == type)
            rows.Add(row);
    return rows;
}

} // namespace game::risk_mission
