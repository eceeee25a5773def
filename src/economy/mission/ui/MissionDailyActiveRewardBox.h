#pragma once

// A box on the bar of a daily or weekly page, placed where its points lie on the bar. It is claimable once the points
// reach it; a claimed one flashes, and then the pop-up of what it gave follows.

#include "economy/mission/api/MissionTemplates.h"
#include "records/mission/MissionData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class ScrollBar;
}

namespace game::reward {
class IRewardGrid;
class UIRewardItem;
} // namespace game::reward

namespace game::mission {

class MissionDailyActiveRewardBox final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/Mission/MissionDailyActiveRewardBox";

    static void Describe(Class<MissionDailyActiveRewardBox>& c);

    void Init(eMissionMainType type, int current_point, int total_point, const Ref<MissionActiveCountItemData>& data,
              int index);
    void GotRewards(const Action<>& showRewardEvent);

    /// Places the box along the bar.
    Ref<ScrollBar> slide;
    Ref<reward::UIRewardItem> rewardRoot;
    Ref<Label> activeVal;
    Ref<MissionActiveCountItemData> missionActiveCountItemData;
    bool isComplete = false;
    eMissionMainType missionMainType = {};

private:
    Ref<reward::IRewardGrid> Grid() const;
};

} // namespace game::mission
