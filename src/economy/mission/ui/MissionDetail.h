#pragma once

// A page of the mission window: one main type of mission, and of achievements one category or the overview. The
// window opens and closes its pages; a page draws itself in RefreshDetail.

#include "economy/mission/api/MissionTemplates.h"
#include "ui/core/UIItemWidget.h"

namespace game::mission {

class IMissionLogic;
class MissionUI;

class MissionDetail : public UIItemWidget {
public:
    static void Describe(Class<MissionDetail>& c);

    /// Keeps both, and redraws.
    virtual void Init(eMissionMainType type, int sub);
    virtual void Open() { node()->SetActive(true); }
    virtual void Close() { node()->SetActive(false); }
    virtual void RefreshDetail() {}
    /// A box of the page was paid: `showRewardEvent` shows what it gave.
    virtual void GotRewards(int id, const Action<>& showRewardEvent) {}

    /// The page's missions of the main type and sub type, claimable first, then those under way, then the claimed
    /// ones, each group in the sorted list's order. Empty without a list; `anyClaimable` tells whether the first group
    /// has one.
    static List<Ref<IMissionTemplate>> SortedMissions(IMissionLogic& logic, eMissionMainType type, int sub,
                                                      bool* anyClaimable = nullptr);

    Weak<MissionUI> missionUI;
    eMissionMainType mainType = {};
    int subType = -1;
};

} // namespace game::mission
