#pragma once

#include "records/reward/RewardGroupSet.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class UINodeBaseTween;
}

namespace game::reward {

class RewardListSort;

/// A panel for one section of a pop-up, whose cells enter one by one.
class UIRewardGroup final : public UIItemWidget {
public:
    static void Describe(Class<UIRewardGroup>& c);

    void SetData(const RewardGroup& group);

private:
    Ref<Node> GridTarget;
    Ref<UINodeBaseTween> rewardTween;
    Ref<RewardListSort> sorter;
};

} // namespace game::reward
