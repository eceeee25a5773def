/*
 * Keeps the saved mission state in step with the tables. FixAll walks the kinds, drops saved
 * entries that fail its checks, and then calls BuildOrResetActiveCountData to add a state for each
 * box that has none. The lookups go through MissionPublicPlugin, while the row lists come from the
 * Tables singleton, so both must be set up before saved data is repaired.
 */
#include "economy/mission/MissionRecords.h"

#include "base/Numeric.h"
#include "economy/mission/Tables.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/mission/api/MissionRules.h"

namespace game::mission {

// Collected points are summed over the table rows, not over the finished ids, so a finished id
// whose row is gone adds nothing. With rows 1, 2 and 3 worth 10, 20 and 30 and ids 1 and 3
// finished, the result is 40. A kind without rows gives 0.
int GetTotalCount(const MissionData& data, eMissionMainType type, bool bGot, int subType) {
    const Ref<Tables> tables = Tables::singleton();
    const List<Ref<IMissionTemplate>>* rows = tables ? tables->allMissionTemplates.Find(type) : nullptr;
    if (!rows)
        return 0;
    if (!bGot)
        return tables->GetTotalActiveCount(type, subType);
    int total = 0;
    for (const Ref<IMissionTemplate>& row : *rows)
        if ((subType == -1 || row->I_type() == subType) && data.finished.Contains(row->I_id()))
            total = SaturatingAdd(total, row->I_active_point());
    return total;
}

Ref<MissionActiveCountItemData> NewActiveCountItem(const Ref<IMissionActiveCountTemplate>& row) {
    const Ref<MissionActiveCountItemData> box = New<MissionActiveCountItemData>();
    Reset(*box, row);
    return box;
}

// A null row leaves the box as it was, claimed flag included.
void Reset(MissionActiveCountItemData& box, const Ref<IMissionActiveCountTemplate>& row) {
    if (!row)
        return;
    box.id = row->I_id();
    box.bgot_reward = false;
}

// The row is looked up by the saved id at each call, so the threshold follows the current table
// and is not stored with the player.
bool IsComplete(const MissionActiveCountItemData& box, eMissionMainType type, int active_count) {
    const Ref<IMissionActiveCountTemplate> row = MissionPublicPlugin::GetMissionActiveCountTemplate(type, box.id);
    return row && BoxOpens(active_count, row->I_active_count());
}

// Matches saved boxes to rows by id, and the first match wins. Saved boxes that no row names are
// left alone here; FixAll removes them before it calls this.
void BuildOrResetActiveCountData(MissionDatas& db, eMissionMainType type, bool isReset) {
    if (!MissionPublicPlugin::HasMissionActiveCount(type))
        return;
    Ref<MissionActiveCountData> data = db.missionActiveCountDatas.Get(type);
    if (!data)
        data = New<MissionActiveCountData>();
    const Ref<Tables> tables = Tables::singleton();
    if (const auto* rows = tables ? tables->allMissionActiveCountTemplates.Find(type) : nullptr)
        for (const Ref<IMissionActiveCountTemplate>& row : *rows) {
            Ref<MissionActiveCountItemData> state;
            for (const Ref<MissionActiveCountItemData>& box : data->items)
                if (box && box->id == row->I_id()) {
                    state = box;
                    break;
                }
            if (!state)
                data->items.Add(
                    NewActiveCountItem(MissionPublicPlugin::GetMissionActiveCountTemplate(type, row->I_id())));
            else if (isReset)
                Reset(*state, row);
        }
    // Needed when the data was created above, as it is not yet in the dictionary.
    db.missionActiveCountDatas.Set(type, data);
}

void FixAll(MissionDatas& db) {
    for (int kind = 1; kind < static_cast<int>(eMissionMainType::Max); ++kind) {
        const auto type = static_cast<eMissionMainType>(kind);
        if (MissionPublicPlugin::HasMission(type)) {
            // The reference points at the dictionary's own slot, so the assignment below stores
            // the new data there.
            Ref<MissionData>& data = db.missionDatas.GetOrAdd(type);
            if (!data)
                data = New<MissionData>();
            // Runs from the end because RemoveAt shifts later entries down: removing index 2 of 4
            // moves entry 3 to 2, and the loop goes on with 1.
            for (int i = data->items.Count() - 1; i >= 0; --i) {
                const Ref<MissionItemData>& item = data->items[i];
                // The 0 is never looked up, since the test for a null item comes first in the
                // condition below.
                const int id = item ? item->id : 0;
                if (!item || !MissionPublicPlugin::HasMissionItem(type, id) ||
                    !MissionPublicPlugin::IsTimeLimitRunning(type, id) ||
                    MissionPublicPlugin::MissionHasStatisticData(type, id))
                    data->items.RemoveAt(i);
            }
        }
        if (MissionPublicPlugin::HasMissionActiveCount(type)) {
            if (const Ref<MissionActiveCountData> boxes = db.missionActiveCountDatas.Get(type))
                for (int i = boxes->items.Count() - 1; i >= 0; --i)
                    if (!boxes->items[i] || !MissionPublicPlugin::HasMissionActiveCountItem(type, boxes->items[i]->id))
                        boxes->items.RemoveAt(i);
            // Passing false keeps the claimed flags of the boxes that survived and only adds the
            // missing ones.
            BuildOrResetActiveCountData(db, type, false);
        }
    }
}

} // namespace game::mission
