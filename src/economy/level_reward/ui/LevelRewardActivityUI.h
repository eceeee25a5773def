#pragma once

// The level-gift page of the welfare window: the gifts, unclaimed ones first and each group by level. The order is
// made when the page opens; a claim only redraws its own item.

#include "ui/windows/ComplexView.h"

namespace game::level_reward {

class LevelRewardActivityUI final : public ComplexChildWidget {
public:
    static void Describe(Class<LevelRewardActivityUI>& c);

    void CreateImpl(const Ref<ComplexChildData>& data) override;
    void RefreshView();
    void Return();

    Ref<Node> rewardItemsRoot;
};

} // namespace game::level_reward
