/*
 * Common base of the mission pages: Init stores the types before it calls the page's own
 * RefreshDetail, which reads them, and SortedMissions builds the list order that the pages share.
 */
#include "economy/mission/ui/MissionDetail.h"

#include "economy/mission/MissionLogic.h"

namespace game::mission {

void MissionDetail::Describe(Class<MissionDetail>& c) {
    c.Base<UIItemWidget>();
    c.Abstract();
    c.Field<&MissionDetail::mainType>();
    c.Field<&MissionDetail::subType>();
}

void MissionDetail::Init(eMissionMainType type, int sub) {
    mainType = type;
    subType = sub;
    RefreshDetail();
}

List<Ref<IMissionTemplate>> MissionDetail::SortedMissions(IMissionLogic& logic, eMissionMainType type, int sub,
                                                          bool* anyClaimable) {
    List<Ref<IMissionTemplate>> claimable, underWay, claimed;
    if (const auto rows = logic.GetSortMissionsByType(type, sub)) {
        const Ref<MissionData> data = logic.GetMissionData(type);
        for (const Ref<IMissionTemplate>& row : *rows) {
            // Claimed is tested first, so a claimed mission that still counts as complete does not
            // land among the claimable ones.
            if (IMissionLogic::IsMissionGot(data, row->I_id()))
                claimed.Add(row);
            else if (logic.IsMissionComplete(row))
                claimable.Add(row);
            else
                underWay.Add(row);
        }
    }
    // Has to come before the groups are joined, because claimable itself becomes the returned
    // list.
    if (anyClaimable)
        *anyClaimable = !claimable.IsEmpty();
    claimable.AddRange(underWay);
    claimable.AddRange(claimed);
    return claimable;
}

} // namespace game::mission
