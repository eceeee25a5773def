#pragma once

// The score ranking of the player's tier, which the centre keeps: places with their rewards, and the player's own
// entry apart. It asks when it opens and on the refresh button; a failed answer leaves what it showed.

#include "ui/widgets/lists/ILoopItem.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
}

namespace game::wheel_war {

class RankingPlayerInfo;

class WheelWarScoreRankingItem final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<WheelWarScoreRankingItem>& c);

    void SetData(const Value& data, int index) override;
    void SetData(const Ref<RankingPlayerInfo>& rankingPlayerInfo);

private:
    Ref<Label> rankingTxt;
    Ref<Image> rankingImg;
    Ref<Label> playerName;
    Ref<Label> scoreTxt;
    Ref<Node> playerIconRoot;
    Ref<Node> rewaredRoot;
};

class WheelWarScoreRankingUI final : public View {
public:
    static void Describe(Class<WheelWarScoreRankingUI>& c);

    void OnClickRefreshBtn() { RefreshRanking(); }
    Task<> RefreshRanking();

private:
    void CreateImp() override { RefreshRanking(); }

    Ref<Label> titleTxt;
    Ref<ALoopList> aLoopList;
    Ref<Node> myRankingRoot;
};

} // namespace game::wheel_war
