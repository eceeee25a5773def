#pragma once

// A box of the achievements' box panel: the points that open it, its rewards, and its claim.

#include "economy/mission/api/MissionTemplates.h"
#include "records/mission/MissionData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class AButton;
}

namespace game::mission {

class MissionAchieveMentCountRewardItem final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/Mission/MissionAchieveMentCountRewardItem";

    static void Describe(Class<MissionAchieveMentCountRewardItem>& c);

    /// Without the box's row nothing changes. The total is not used.
    void Init(eMissionMainType type, int current_point, int total_point, const Ref<MissionActiveCountItemData>& box);
    void Click();

    Ref<Label> titleText;
    Ref<Node> openedObj;
    Ref<Node> unOpenedObj;
    /// The claim button, on the unclaimed look.
    Ref<AButton> getBtn;
    Ref<Node> RewardContent;
    Ref<MissionActiveCountItemData> missionActiveCountItemData;
    eMissionMainType missionMainType = {};
};

} // namespace game::mission
