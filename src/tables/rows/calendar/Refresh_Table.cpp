/*
 * Turns reset rows into schedule objects and registers them by row ID with RefreshMgr. ScheduleOf
 * picks the kind of schedule from the first date part that is set, and InitOnMainThread skips the
 * rows for which it returns null.
 */
#include "tables/rows/calendar/Refresh_Table.h"

#include "framework/calendar/RefreshMgr.h"
#include "tables/binding/Columns.h"

namespace game {

Ref<ITimeItem> ScheduleOf(const Refresh_TableItem& row) {
    // A cycle needs a length of at least one second; without it the row defines nothing, even if
    // its month and day are set.
    if (row.year >= 1 && row.loop_time < 1)
        return nullptr;
    if (row.year >= 1)
        return New<CycleItem>(row.year, row.month, row.day, row.hour, row.minute, row.second, row.loop_time);
    // Reached only with a year below 1. Year 0, month -1 and day 5 fall through to the monthly
    // DayItem.
    if (row.month >= 0)
        return New<MonthItem>(row.month, row.day, row.hour, row.minute, row.second);
    if (row.day >= 0)
        return New<DayItem>(row.day, row.hour, row.minute, row.second);
    return nullptr;
}

void Refresh_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(year, "y");
    c.FieldTitle(month, "m");
    c.FieldTitle(day, "d");
    c.FieldTitle(hour, "h");
    c.FieldTitle(minute, "mn");
    c.FieldTitle(second, "s");
    c.FieldTitle(loop_time, "cycle");
}

void Refresh_s_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "ID");
    c.FieldTitle(m_name, "name");
}

void Refresh_Table::InitOnMainThread() {
    const Ref<RefreshMgr> manager = RefreshMgr::singleton();
    for (const auto& row : items())
        if (const Ref<ITimeItem> schedule = ScheduleOf(*row); schedule && manager)
            manager->Add(row->ID, schedule);
}

} // namespace game
