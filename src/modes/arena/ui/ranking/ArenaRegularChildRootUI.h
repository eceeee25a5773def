#pragma once

// The reward tables under the arena's rules, one row a band of places, and the podium and worship panels, which no
// request of the arena fills.

#include "records/arena/ArenaPlayerData.h"
#include "records/reward/RewardSet.h"
#include "ui/core/UIItemWidget.h"

namespace game::arena {

enum class RewardsType { RankingReward = 1, PopularityReward = 2 };

/// Creates a reward icon with its count under `parent`, `size` square.
void CreateRewardIcon(const Ref<Node>& parent, const Reward& reward, float size);

class ArenaRegularRewardItemUI final : public UIItemWidget {
public:
    static void Describe(Class<ArenaRegularRewardItemUI>& c);

    void InitMsg(const std::string& ranking, int rewardID);

private:
    Ref<Label> rankingTxt;
    Ref<Node> rewardsRoot;
    float gridWidth = 64;
};

class ArenaRegularChildRootUI final : public UIItemWidget {
public:
    static void Describe(Class<ArenaRegularChildRootUI>& c);

    void Init(RewardsType type, const std::string& titlestr, const std::string& intro);

private:
    Ref<Label> title;
    Ref<Label> timeRegular;
    Ref<Label> rankingTitle;
    Ref<Node> rewardItemRoot;
};

class ArenaMoBaiPlayerUI final : public UIItemWidget {
public:
    static void Describe(Class<ArenaMoBaiPlayerUI>& c);

    void Init(const ArenaPlayerData& entry);

    ArenaPlayerData PlayerMsg;

private:
    Ref<Label> playerNameTxt;
    Ref<Label> PlayerBattleValueTxt;
};

class PodiumUI final : public UIItemWidget {
public:
    static void Describe(Class<PodiumUI>& c);

    /// Shows nothing unless there is one entry for each place.
    void UpdatePlayers(const List<ArenaPlayerData>& players);
    void CloseUI() { node()->SetActive(false); }

private:
    List<Ref<ArenaMoBaiPlayerUI>> playerUIs;
};

class MoBaiRewardUI final : public UIItemWidget {
public:
    static void Describe(Class<MoBaiRewardUI>& c);

    void ShowReward(const List<Reward>& rewards);
    void CloseUI() { node()->SetActive(false); }

private:
    Ref<Node> rewardsRoot;
};

/// The rules; it only notes that it was shown.
class ArenaLawUI final : public UIItemWidget {
public:
    static void Describe(Class<ArenaLawUI>& c);

    void CloseUI() { node()->SetActive(false); }

private:
    void OnEnable() override;
};

} // namespace game::arena
