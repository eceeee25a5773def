#pragma once

// The consume rebate's page of the welfare window: the activity's dates and a row for each step, built once when the
// page opens. The rows redraw their marks after a granted claim and when the activity changes its state; a pushed
// total shows at the next redraw.

#include "economy/activity/api/UIActivityData.h"
#include "records/consume_rebate/ConumeRewardData.h"

namespace game {
class Label;
}

namespace game::consume_rebate {

class ConsumeRewardItem;

class ComsumeRewardUI final : public activity::ActivityComplexChildWidget {
public:
    static constexpr const char* RowPath = "UI/ConsumeReward/ConsumeRewardItem";

    static void Describe(Class<ComsumeRewardUI>& c);

    void CreateImpl(const Ref<ComplexChildData>& data) override;
    void RefreshStatus();

    Ref<Node> itemRoot;
    Ref<Node> actOverTime;
    Ref<Label> actTime;
    Ref<ConumeRewardActivity> mAct;
    List<Ref<ConsumeRewardItem>> mItems;

private:
    void Refresh();
    void RefreshActivity() override;
};

} // namespace game::consume_rebate
