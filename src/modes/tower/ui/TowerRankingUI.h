#pragma once

// The rankings of the main tower window: the panel with four tabs (this week and last week, of the server and of the
// zone) and the player's own row, and the strip with the top player and the own place.

#include "records/tower/Ranking.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class ALoopList;
class Toggle;
} // namespace game

namespace game::tower {

class RankingPlayerSwap;

enum class ERankingType { RankingServer = 0, RankingZone = 1 };

/// One row of the list: the place counts from 1 in the order shown.
class TowerRankingItemUIData : public Object {
public:
    static void Describe(Class<TowerRankingItemUIData>& c) {}

    int ranking = 0;
    Ref<RankingPlayer> player;
    ERankingType rankingType = ERankingType::RankingServer;
};

class TowerRankingItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<TowerRankingItemUI>& c);

    void SetData(const Value& data, int index) override;
    /// A place of -1 is not ranked: the mark, and no rewards.
    void Init(int ranking, const Ref<RankingPlayer>& player, ERankingType rankingType);

    Ref<Label> rangkingTxt;
    Ref<Label> levels;
    Ref<Label> scoreTxt;
    Ref<Label> name;
    Ref<Label> recoverCount;
    Ref<Node> rewardRoot;
    float rankingNumScale = 1;
    Ref<Node> headIcon;
    Ref<Node> noRanking;
};

class TowerRankingUI final : public UIItemWidget {
public:
    static void Describe(Class<TowerRankingUI>& c);

    /// Shows the panel on the server's ranking of this week.
    void Open();
    void ShowRanking(bool isOn);
    void ShowLastWeekRanking(bool isOn);
    void ShowRanking_Zone(bool isOn);
    void ShowLastWeekRanking_Zone(bool isOn);
    void ShowRankingList(const List<Ref<RankingPlayerSwap>>& entries, ERankingType type);
    void ShowRankingList(const List<Ref<RankingPlayer>>& entries, ERankingType type);
    void CloseUI();
    bool _CloseUI() {
        CloseUI();
        return true;
    }

    Ref<TowerRankingItemUI> myItem;
    Ref<Node> notHaveRankingItem;
    Ref<Toggle> rankingtog;
    Ref<Label> rankingText;
    Ref<Label> zoneRankingText;
    Ref<Label> lastWeekRankingText;
    Ref<Label> zoneLastWeekRankingText;
    Ref<ALoopList> loopList;
    List<Ref<TowerRankingItemUIData>> mTowerRankingItemUIDataList;

private:
    void Bind(const List<Ref<RankingPlayer>>& players, ERankingType type);
    void ShowOwnRow(bool zone);
};

class RankingAlertUI final : public UIItemWidget {
public:
    static void Describe(Class<RankingAlertUI>& c);

    void Show();
    void Hide() { node()->SetActive(false); }
    void ShowMyRankingMsg();
    void ShowTopPlayerMsg(const Ref<RankingPlayer>& player);

    Ref<Label> TopPlayerID;
    Ref<Label> TopPlayerScore;
    Ref<Label> MyRanking;
    Ref<Label> MyID;
    Ref<Label> MyScore;

private:
    void OnCreate() override;
};

} // namespace game::tower
