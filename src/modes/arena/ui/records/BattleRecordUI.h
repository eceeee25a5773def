#pragma once

#include "records/arena/BattleRecords.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class ICardModel;
class UINodeBaseTween;
} // namespace game

namespace game::arena {

class ArenaPlayerHeadImgUI;

/// One past battle: attack or defence, victory or defeat, the opponent, the change of place, the time, and the replay
/// where the server keeps one.
class BattleRecoordItemUI final : public UIItemWidget {
public:
    static void Describe(Class<BattleRecoordItemUI>& c);

    void Init(const Ref<DBBattleRecordSimpleData>& entry);
    void ShowMsg(const ArenaPlayerData& enemy, bool isEnemyAttacker, bool isVictory, int rankingOffset);
    void ViewBattle();

    Guid recordGuid;

private:
    Ref<Image> battleType;
    Ref<Image> battleResult;
    Ref<ArenaPlayerHeadImgUI> playerHeadRoot;
    Ref<Label> playerNameTxt;
    Ref<Label> rankingChangedTxt;
    Ref<Image> rankingResultType;
    Ref<Label> time;
    Ref<Node> RecordbuttonObJ;
    Ref<Node> noRecordObj;
};

/// The records panel of the main window: asks for the records each time it is shown, newest first.
class BattleRecordUI final : public UIItemWidget {
public:
    static void Describe(Class<BattleRecordUI>& c);

    void ShowBattleRecord(const List<Ref<DBBattleRecordSimpleData>>& records);
    void CloseUI() { node()->SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> RecordItemRoot;
    Ref<Node> noRecordAlert;
};

/// The face-off after a challenge: attacker left, defender right, their ranks, changes and portraits, and the marks
/// of victory and defeat. A first tap ends the entry animations, the next leaves the battle.
class ArenaFightVictoryUI final : public View {
public:
    static void Describe(Class<ArenaFightVictoryUI>& c);

    void OverSce();
    bool OnBack() override { return false; }

    bool isTweenPlay = true;

private:
    void CreateImp() override;
    void ShowMsg();
    void ShowFightResult(bool isChallengeSuccess);
    Task<> ShowPortrait(ArenaPlayerData side, Ref<Node> root);
    void LoadLiHuiOver(const Ref<ICardModel>& model);

    Ref<Label> attackerName;
    Ref<Label> attackerRanking;
    Ref<Label> attackerRankingChangedTxt;
    Ref<Label> defenserName;
    Ref<Label> defenserRanking;
    Ref<Label> defenserRankingChangedTxt;
    Ref<Node> attackerHeroRoot;
    Ref<Node> defenserHeroRoot;
    Ref<Node> attacterRankingRoot;
    Ref<Node> defenserRankingRoot;
    Ref<Node> WinResult;
    Ref<Node> LoseResult;
    List<Ref<UINodeBaseTween>> tywwns;

    Ref<Node> leftResultParent;
    Vector3 leftResultPos;
    Ref<Node> rightResultParent;
    Vector3 rightResultPos;
    Ref<ICardModel> FirstModel;
    int overImgCount = 0;
};

} // namespace game::arena
