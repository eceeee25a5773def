#pragma once

// The rank-reward rules of the tower: the rules panel of the main window with a row per tier for each ranking, and the
// two pages that the help button adds under its text.

#include "ui/core/UIItemWidget.h"

namespace game::tower {

class TowerRankingRewardItemUI final : public UIItemWidget {
public:
    static void Describe(Class<TowerRankingRewardItemUI>& c);

    void InitMsg(int minRanking, int maxRanking, int rewardID);

    Ref<Label> rankingTxt;
    Ref<Node> rewardRoot;
};

class TowerRegularUI final : public UIItemWidget {
public:
    static void Describe(Class<TowerRegularUI>& c);

    void CloseUI();

    Ref<Node> quanFuRewardRoot;
    Ref<Node> quanQuRewardRoot;

private:
    void OnEnable() override;
    Routine BuildRows();

    bool built = false;
};

class BabelRegularRewardItemUI final : public UIItemWidget {
public:
    static void Describe(Class<BabelRegularRewardItemUI>& c);

    void InitMsg(const std::string& ranking, int rewardID);

    Ref<Label> rankingTxt;
    Ref<Node> rewardsRoot;
    float gridWidth = 64;
};

class BabelRegularChildRootUI final : public UIItemWidget {
public:
    enum class RewardsType { ServerRankingReward = 1, ZoneRankingReward = 2 };

    static void Describe(Class<BabelRegularChildRootUI>& c);

    void Init(RewardsType type, const std::string& titlestr, const std::string& intro);

    Ref<Label> title;
    Ref<Label> timeRegular;
    Ref<Node> rewardItemRoot;
    Ref<Label> rankingTitle;
};

} // namespace game::tower
