#pragma once

// A risk mission of the page: its title, its condition, its rewards and one mark: claimable (with the claim), claimed,
// not met yet, or missed once the activity has ended.

#include "records/activity/BaseActivity.h"
#include "ui/core/UIItemWidget.h"

namespace game::risk_mission {

struct RiskMission_ITEM;

class RiskMissionItem final : public UIItemWidget {
public:
    static void Describe(Class<RiskMissionItem>& c);

    void SetData(Ref<activity::BaseActivity> act, Ref<RiskMission_ITEM> crItem);
    void RefreshStatus();
    /// Sends the claim whatever the mission's state.
    void OnClickRewardGet();

    Ref<Node> rewardRoot;
    Ref<Node> hasGetObj;
    Ref<Node> hasReachObj;
    Ref<Node> notReachObj;
    Ref<Node> overtimeObj;
    Ref<Label> title;
    Ref<Label> desc;
    Ref<activity::BaseActivity> mAct;
    Ref<RiskMission_ITEM> mcrItem;
};

} // namespace game::risk_mission
