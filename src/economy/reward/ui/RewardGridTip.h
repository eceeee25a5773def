#pragma once

#include "economy/reward/api/ICountableGrid.h"
#include "ui/windows/CellTipView.h"

namespace game::reward {

/// Lists what a box holds, beside the box.
class RewardGridTip final : public CellTipView {
public:
    static constexpr const char* UIName = "RewardGridTip";

    static void Describe(Class<RewardGridTip>& c);

    /// The rewards of that row, as many times as the cell counts.
    void SetData(const ICountableGrid& grid, int tmpID);

private:
    Ref<Label> nameTxt;
    Ref<Node> GridTarget;
};

} // namespace game::reward
