#pragma once

// The screens of the ranking by battle value: the activity's panel, and one window that shows either the ranking with
// the player's own row or the reward table by band of places.

#include "records/power_ranking/RankingData.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"
#include "ui/windows/ComplexView.h"
#include "ui/windows/View.h"

#include <optional>

namespace game {
class ALoopList;
class LanguageTextGroup;
} // namespace game

namespace game::power_ranking {

class BattleValueRankingActivityUI final : public ComplexChildWidget {
public:
    static void Describe(Class<BattleValueRankingActivityUI>& c);

    void LookRanking();
    void LookReward();

private:
    void OnStart() override;

    Ref<Label> desc;
    Ref<LanguageTextGroup> timeTextGroup;
    Ref<Node> ActivityOverObj;
};

/// A player's head only.
class RankingPlayerHeadImgUI final : public UIItemWidget {
public:
    static void Describe(Class<RankingPlayerHeadImgUI>& c);

    void Init(const Ref<RankingPlayer>& data);

    Ref<RankingPlayer> playMsg;
};

/// A ranked player: place, head, name, best battle value and the rewards of the place's band.
class BattleValueRankingItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<BattleValueRankingItemUI>& c);

    void SetData(const Value& data, int index) override;
    void Show(const Ref<RankingPlayer>& player);
    void InitMsg(int pos);

    Ref<RankingPlayer> PlayerMsg;

private:
    Ref<Label> rankingTxt;
    Ref<Image> rankingImg;
    Ref<RankingPlayerHeadImgUI> playerHeadRoot;
    Ref<Label> playerName;
    Ref<Label> playerBattleValueTxt;
    Ref<Node> rewaredRoot;
};

class BattleValueRankingRewardUI final : public UIItemWidget {
public:
    static void Describe(Class<BattleValueRankingRewardUI>& c);

    void InitMsg(const std::string& ranking, int rewardID);

private:
    Ref<Label> rankingTxt;
    Ref<Node> rewardsRoot;
    float gridWidth = 64;
};

class BattleValueRankingRewardShowUI final : public UIItemWidget {
public:
    static void Describe(Class<BattleValueRankingRewardShowUI>& c);

    void Init();

private:
    Ref<Node> rewardItemRoot;
};

class BattleValueRankingUI final : public View {
public:
    static void Describe(Class<BattleValueRankingUI>& c);

    void RefreshRanking();
    void ShowRankingList(const std::optional<List<Ref<RankingPlayer>>>& rankingList);
    void SetList(const std::optional<List<Ref<RankingPlayer>>>& rankingList, bool rest);

private:
    void CreateImp() override;

    Ref<ALoopList> RankingItemRoot;
    Ref<Node> listContent;
    Ref<BattleValueRankingItemUI> myItem;
    Ref<Node> rankingObj;
    Ref<BattleValueRankingRewardShowUI> rewardObj;
};

} // namespace game::power_ranking
