#pragma once

#include "ui/windows/View.h"

namespace game {
class RewardSet;
class Slider;
} // namespace game

namespace game::rift {

class ShiKongLieXiRewardItem;

/// What a finished seat earned and why it ended.
class ShiKongLieXiRewardPanel final : public View {
public:
    static void Describe(Class<ShiKongLieXiRewardPanel>& c);

    Task<> Init(Ref<ShiKongLieXiRewardItem> shiKongLieXiRewardItem, Ref<RewardSet> rewardList);
    void Close() override;

private:
    void CreateImp() override {}

    Ref<Slider> timeSlider;
    Ref<Node> rewardContent;
    Ref<Label> descTxt;
    Ref<RewardSet> rewardList;
};

} // namespace game::rift
