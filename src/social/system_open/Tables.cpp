/*
 * Binds the columns of the system and rotation tables and builds the lookups that the opening
 * times rest on. Each InitImp turns the loaded rows into dictionaries: period to systems for
 * MenusTable, step to systems for dispark_Table. The queries then read these, and MenusTable goes
 * on to PeriodMgr for the live timer.
 */
#include "social/system_open/Tables.h"

#include "base/Numeric.h"
#include "framework/calendar/TimerBase.h"
#include "shell/services/PeriodMgr.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

#include <algorithm>
#include <cstdint>

namespace game::system_open {

void Menus_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(period_id, "period_id");
    c.FieldTitle(unlock_level, "unlock_level");
    c.FieldTitle(unlock_stage, "unlock_stage");
    c.FieldTitle(unlock_guide, "unlock_guide");
    c.FieldTitle(unlock_node, "unlock_node");
    c.FieldTitle(special_desc, "special_desc");
    c.FieldTitle(show_tpye, "show_tpye");
    c.FieldTitle(unlock_risker, "risker");
}

void MenusTable::InitImp(TableInitType) {
    // Period 0 is a valid period; only negative ids are left out, as FindSystemTimer does too.
    for (const auto& row : items())
        if (row->period_id >= 0)
            periodSystems.GetOrAdd(row->period_id).Add(row->id);
}

Ref<TimerBase> MenusTable::FindSystemTimer(int sys_id) {
    const Ref<Menus_TableItem> row = GetItemByID(sys_id);
    return row && row->period_id >= 0 ? PeriodMgr::singleton()->Find(row->period_id) : nullptr;
}

bool MenusTable::SystemTimerRunning(int sys_id) {
    const Ref<TimerBase> timer = FindSystemTimer(sys_id);
    return !timer || timer->IsRunning();
}

void Menus_s_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(system_id, "system_id");
    c.FieldTitle(unlock_desc, "unlock_desc");
    c.FieldTitle(icon, "icon");
    c.FieldTitle(name, "name");
}

void dispark_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(Menus, "Menus");
}

void dispark_Table::InitImp(TableInitType) {
    for (const auto& row : items()) {
        // minID starts at the largest int and maxID at 0, so a table without rows keeps minID
        // above maxID.
        minID = std::min(minID, row->id);
        maxID = std::max(maxID, row->id);
        for (const int system : CommonUtils::SplitArrayInt(row->Menus)) {
            WeekSystemOpenDic.GetOrAdd(row->id).Add(system);
            relationSystems.Add(system);
        }
    }
}

int dispark_Table::GetNexOpenWeekStemp(int nowWeek, int menuID) const {
    // The ids come from the table and the step from the server: the steps are counted in 64 bits, and a count that an
    // int cannot hold stops at the largest int.
    const auto distanceTo = [&](int64_t step) {
        // A later step is a plain difference; any other is reached past the table's end. With ids
        // 1 to 4 and nowWeek 3, step 4 is 1 away, step 1 is 2 away and step 3 itself is 4. The max
        // keeps a nowWeek beyond maxID from giving a negative remainder.
        return step > nowWeek ? step - nowWeek : std::max<int64_t>(int64_t{maxID} - nowWeek, 0) + step - minID + 1;
    };
    // 0 can stand for "none found yet" because each distance is at least 1.
    int64_t nearest = 0;
    for (const auto& [step, systems] : WeekSystemOpenDic)
        if (systems.Contains(menuID) && (nearest == 0 || distanceTo(step) < nearest))
            nearest = distanceTo(step);
    return ClampToInt(nearest);
}

} // namespace game::system_open
