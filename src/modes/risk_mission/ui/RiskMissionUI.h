#pragma once

// The risk missions' page of the welfare window: the activity's dates, the kind's header picture and an entry for each
// mission of the activity's group, listed once when the page opens. The entries redraw their marks after a granted
// claim and when the activity changes its state.

#include "economy/activity/api/UIActivityData.h"

namespace game {
class Label;
}

namespace game::risk_mission {

class RiskMissionItem;

class RiskMissionUI final : public activity::ActivityComplexChildWidget {
public:
    static constexpr const char* ItemPath = "UI/RiskMission/RiskMissionItem";

    static void Describe(Class<RiskMissionUI>& c);

    void CreateImpl(const Ref<ComplexChildData>& data) override;
    void RefreshStatus();

    Ref<Node> itemRoot;
    Ref<Node> actOverTime;
    Ref<Label> actTime;
    Ref<Node> headRoot;
    Ref<activity::BaseActivity> mAct;
    List<Ref<RiskMissionItem>> mItems;

private:
    void Build();
    void RefreshActivity() override;
};

} // namespace game::risk_mission
