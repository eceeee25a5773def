#pragma once

#include "base/Callback.h"
#include "records/reward/Reward.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class ICountableGrid;
class UINodeBaseTween;
} // namespace game

namespace game::reward {

/// On every cell of a pop-up: puts on the show of its reward, such as the card of a new hero.
class UIRewardElement final : public UIItemWidget {
public:
    /// A cell with this component and the detailed tip, or null.
    static Ref<ICountableGrid> CreateCell(const Reward& reward, const Ref<Node>& parent);

    /// Runs a sequence over such cells. It stands still while the show of the one that enters is on.
    static void RunSequence(const Ref<UINodeBaseTween>& sequence);

private:
    /// False when the reward has no show. Otherwise `endCallback` runs once the player has dismissed it.
    bool CheckRewardShow(Action<> endCallback);
    Ref<Node> ShowRoot() const;

    Reward reward;
    bool show = false; // it has had its turn
    Ref<Node> o;       // the show that is on
};

} // namespace game::reward
