#pragma once

// A gift of the level-gift page: the level it needs against the player's, its rewards, and its claim or its mark. The
// claim button is grey while the level is missing, and still answers with a tip.

#include "engine/math/Color.h"
#include "ui/core/UIItemWidget.h"

namespace game::level_reward {

class LevelRewardItemUI final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/LevelReward/LevelRewardItem";

    static void Describe(Class<LevelRewardItemUI>& c);

    void Init(int levelRewardID);
    void RefreshFatchStatus();
    void OnFatchRewardSuccess(int levelRewardID);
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

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game::level_reward
