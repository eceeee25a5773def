#pragma once

// A step of the growth fund: the level it needs against the player's, its rewards, and its fetch or its mark. The
// fetch stays grey while the package is not bought or the level is missing, and a tap says which.

#include "engine/math/Color.h"
#include "ui/core/UIItemWidget.h"

namespace game::growth_fund {

struct fund_ITEM;

class GrowFundRewardItemUI final : public UIItemWidget {
public:
    static void Describe(Class<GrowFundRewardItemUI>& c);

    void Init(int levelRewardID);
    void RefreshFatchStatus();
    void OnClickFatchRewardBtn();

    Ref<Label> needLevelText;
    Ref<Label> titleText;
    Ref<Label> currentLevelText;
    Ref<Node> rewardRoot;
    Ref<Node> alreadyFatchTag;
    Ref<Node> fatchRewardBtn;
    Color reachLevelColor{0.5f, 0.9f, 0.54f};
    Color unreachLevelColor{1, 0.48f, 0.42f};

    int mLevelRewardID = 0;
    Ref<fund_ITEM> config;
};

} // namespace game::growth_fund
