#pragma once

// The operations on the saved missions that need the tables.

#include "economy/mission/api/MissionTemplates.h"
#include "records/mission/MissionData.h"

namespace game::mission {

/// The points of the kind's rows (of one category unless it is -1): those collected in `data`, or all of them.
int GetTotalCount(const MissionData& data, eMissionMainType type, bool bGot, int subType);

/// Gives the kind a state for each of its boxes that has none, and with `isReset` clears the others.
void BuildOrResetActiveCountData(MissionDatas& db, eMissionMainType type, bool isReset);
/// Drops what a block made here may not keep, and adds the boxes.
void FixAll(MissionDatas& db);

/// A new state of that box, or an empty one without a row.
Ref<MissionActiveCountItemData> NewActiveCountItem(const Ref<IMissionActiveCountTemplate>& row);
void Reset(MissionActiveCountItemData& box, const Ref<IMissionActiveCountTemplate>& row);
/// The points reach the box's threshold. A box without a row never opens.
bool IsComplete(const MissionActiveCountItemData& box, eMissionMainType type, int active_count);

} // namespace game::mission
