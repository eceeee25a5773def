#pragma once

#include "economy/reward/api/IRewardGrid.h"
#include "ui/core/UIItemWidget.h"

namespace game::reward {

/// The place of one reward box on a progress bar, with a mark for each state. "UI/Reward/UIRewardItem" is a ready one.
class UIRewardItem : public UIItemWidget {
public:
    static void Describe(Class<UIRewardItem>& c);

    /// Makes the box of that row of the reward table, or refills the one it has.
    void SetReward(int id);
    /// Null when the row is not shown as a box.
    const Ref<IRewardGrid>& Grid() const { return grid; }

private:
    Ref<Node> objUnavailable;
    Ref<Node> objAvailable;
    Ref<Node> objRecieved;
    Ref<Node> gridRoot;
    Ref<IRewardGrid> grid;
};

} // namespace game::reward
