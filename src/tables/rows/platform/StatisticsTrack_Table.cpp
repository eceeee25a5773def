/*
 * Maps a tracked event to the name that a channel expects, by finding the event's row and then
 * indexing its list of names by channel id.
 */
#include "tables/rows/platform/StatisticsTrack_Table.h"

#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game {

void StatisticsTrack_Item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(eventType, "eventType");
    c.FieldTitle(eventName, "eventName");
    c.FieldTitle(eventTarget, "eventTarget");
    c.FieldTitle(eventCondition, "eventCondition");
    // The count is taken from the sheet's own columns, so another plat_ column needs no change
    // here.
    c.ListTitles(platformTrack, "plat_{0}", c.CountColumns("plat_"), 0);
}

Ref<StatisticsTrack_Item> StatisticsTrack_Table::GetAchivmentTrack(StatisticsTrackEvent evt) {
    return items().Find([&](const auto& row) { return row->eventEnum() == evt; });
}

List<Ref<StatisticsTrack_Item>> StatisticsTrack_Table::GetAchivmentTrack(StatisticsEventTarget target) {
    return items().FindAll([&](const auto& row) { return row->eventTargetEnum() == target; });
}

std::string StatisticsTrack_Table::GetStatisticInfo(StatisticsTrackEvent evt, int plat) {
    const Ref<StatisticsTrack_Item> row = GetAchivmentTrack(evt);
    if (!row) {
        MyLog::Log("GetStatisticInfo {0} {1} result is null", evt, plat);
        return {};
    }
    // With three names in the list, channel 2 reads the last and channel 3 gives the empty text
    // instead of reading past the end.
    return row->platformTrack.HasIndex(plat) ? row->platformTrack[plat] : std::string();
}

} // namespace game
