#pragma once

// The player's wheel war. The server matches an opponent for each difficulty, fights the battles and keeps the run's
// totals, the stars and the rewards; the client keeps a mirror of the saved block, sends the requests that the
// screens make, replays each battle and returns to the mode's windows, and computes only what it shows after a won
// battle: the score's breakdown and whether the run beat the day's best.
//
// A run goes: none, then in progress (from a pool that the server accepted) with a battle after another, then over
// (the fifth battle, or given up), when the run's window shows and closing it drops the run. The daily clear drops it
// too and folds the day's best into the week's score; the week's start zeroes that.
//
// Three classes build the component, one on the other: what the server shares (the saved block and the score
// rules), what it pushes, and the client's requests and replays.

#include "base/List.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "records/battle/Enums.h"
#include "records/wheel_war/Ranking.h"
#include "records/wheel_war/WheelWarData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game {
class SceneBase;
}

namespace game::money {
class IMoneyLogic;
}

namespace game::reward {
class IRewardLogic;
}

namespace game::hero {
class IHeroLogic;
}

namespace game::replay {
class IBattleClientLogic;
}

namespace game::system_open {
class ISystemOpenClinetLogic;
}

namespace game::wheel_war {

/// A new run over that pool against those opponents, started now.
Ref<WheelWarInfo> CreateNewWheel(const List<int>& equipHeroList, const Dict<int, Ref<MatchPlayerInfo>>& matchPlayer);
/// The day is over: its best, or the run's score when higher, joins the week's; the run and the day's fields go.
void ClearToDayData(WheelWarPublicDatas& data);

/// What the server shares: the saved block and the rules of a won battle's score.
class WheelWarPublicLogic : public PlayerLogicPublic, public IWheelWarPublicLogic {
public:
    static constexpr Guid logicGuid = WheelWarLogicId;

    /// Counts the special heroes that earn their bonus for the first time in the run, the heroes that fight their
    /// first won battle of the run (both added to the run's lists) and the fighters left alive.
    void SetBattleData(int difficultyId, const Ref<battle::PlaceFightData>& fightData,
                       const List<Ref<battle::BattleHeroData>>& myTeamHeros, const List<int>& heroSpList,
                       int& spCardNum, int& firstBattleCardNum, int& remainCardNum);
    /// The breakdown for the player's battle value at that difficulty; zeros, logged, for an unknown one.
    BattleScoreInfo CalculateFinalScore(int difficultyId, int spCardNum, int firstBattleCardNum,
                                        int remainCardNum) const;

    /// Never null: an empty block until the server's arrives.
    SavedData<WheelWarPublicDatas> publicData{this, New<WheelWarPublicDatas>()};

protected:
    void Load() override { PlayerLogicPublic::Load(); }
};

/// What the server pushes.
class WheelWarPublicClientLogic : public WheelWarPublicLogic, public IWheelWarPublicClientLogic {
public:
    /// The special heroes of the period, by template.
    virtual void RefereshSpHero(const List<int>& list);
    /// The daily clear.
    virtual void CrearToDayData();
    void ResetWeekScore();
};

class WheelWarClientLogic final : public Singleton<WheelWarClientLogic, WheelWarPublicClientLogic>,
                                  public IWheelWarClientLogic {
public:
    static constexpr std::string_view repeatError = "Game.WheelWar.WheelWarClientLogic repeat s_singleton error!";

    Task<> EnterWheelWarUI() override;
    Task<bool> OpenWheelWar(List<int> equipHeroList) override;
    Task<> StartBattle(int difficulty) override;
    Task<> Reset() override;
    Task<Ref<ScoreRankingResult>> ReqScoreRanking() override;
    Task<> OpenWheelWarWeekRewardUI() override;
    BattleScoreInfo CalculateFinalScore(int difficultyId, int spCardNum, int firstBattleCardNum,
                                        int remainCardNum) const override {
        return WheelWarPublicLogic::CalculateFinalScore(difficultyId, spCardNum, firstBattleCardNum, remainCardNum);
    }
    Ref<WheelWarPublicDatas> PublicData() const override { return publicData; }
    const List<int>& CurRewards() const override { return curRewards; }
    bool IsTodayMaxScore() const override { return isTodayMaxScore; }
    int RankId() const override { return rankId; }
    void SetRankId(int id) override { rankId = id; }
    /// The run is over: marks and keeps a new best of the day.
    void UpdateData();

    // The replay's and the scene's callbacks of a battle.
    void FightOver();
    void ChangeScene();

    Weak<money::IMoneyLogic> moneyLogic;
    Weak<reward::IRewardLogic> rewardLogic;
    Weak<hero::IHeroLogic> heroLogic;
    Weak<team::ITeamLogic> teamLogic;
    Weak<replay::IBattleClientLogic> battleClientLogic;
    Weak<system_open::ISystemOpenClinetLogic> systemOpenLogic;
    bool isOver = false;
    List<int> curRewardId;
    BattleScoreInfo battleScoreInfo;
    /// Every reward of the run so far.
    List<int> curRewards;
    Ref<battle::PlaceFightData> placeFightData;
    bool isTodayMaxScore = false;
    /// The tier of the ranking shown last, whose place rewards its rows show; -1 until one has arrived.
    int rankId = -1;

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void OnDestroy() override;
    void Singleton_onSystemTimeStart(int system_id, int openCount, bool isReStart);
    /// A run gone while its battle was pending: replays it and folds nothing in.
    bool TakeResult(int difficulty, const BattleResult& result);
};

} // namespace game::wheel_war
