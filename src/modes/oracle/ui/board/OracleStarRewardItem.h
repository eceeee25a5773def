#pragma once

// One star reward of a chapter: its stars, what it gives, and whether it was fetched or may be.

#include "ui/core/UIItemWidget.h"

namespace game {
class AButton;
}

namespace game::oracle {

struct Oracle_star_reward_item;

class OracleStarRewardItem final : public UIItemWidget {
public:
    static void Describe(Class<OracleStarRewardItem>& c);

    void SetData(const Ref<Oracle_star_reward_item>& reward);
    Task<> OnClickGetRewardBtn();

    Ref<Label> starCountTxt;
    Ref<Node> rewardRoot;
    Ref<Node> gotRewardSign;
    Ref<AButton> getRewardBtn;
    Ref<Oracle_star_reward_item> item;
};

} // namespace game::oracle
