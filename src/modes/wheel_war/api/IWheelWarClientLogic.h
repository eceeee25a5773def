#pragma once

// The wheel war as other features see it. Every client has it, so they take it with
// GetPlayerLogic<IWheelWarClientLogic>().

#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/wheel_war/Ranking.h"
#include "records/wheel_war/WheelWarData.h"

namespace game::wheel_war {

/// The template under which the player's wheel war is registered and saved.
constexpr Guid WheelWarLogicId{"BC7D9692-510E-48D0-8235-A42088C75AA2"};

/// What a won battle scored, part by part; `allScore` is the sum of the other four.
struct BattleScoreInfo {
    int allScore = 0;
    int baseScore = 0;
    int spScore = 0;
    int firstBattleScore = 0;
    int remainHeroScore = 0;
};

class IWheelWarPublicLogic {
public:
    virtual ~IWheelWarPublicLogic() = default;
};

class IWheelWarPublicClientLogic {
public:
    virtual ~IWheelWarPublicClientLogic() = default;
};

/// The player's wheel war, as its windows reach it: GetPlayerLogic<IWheelWarClientLogic>().
class IWheelWarClientLogic {
public:
    virtual ~IWheelWarClientLogic() = default;

    /// Opens the run in progress, or else the wheel war's main window; ends once that window is open.
    virtual Task<> EnterWheelWarUI() = 0;
    /// Starts a run over that pool; false when the server matched nobody.
    virtual Task<bool> OpenWheelWar(List<int> equipHeroList) = 0;
    /// One battle of the run at that difficulty, through the replay and back to the run's window.
    virtual Task<> StartBattle(int difficulty) = 0;
    /// Gives the run up.
    virtual Task<> Reset() = 0;
    /// The ranking of the player's tier; null unless the centre could give it.
    virtual Task<Ref<ScoreRankingResult>> ReqScoreRanking() = 0;
    virtual Task<> OpenWheelWarWeekRewardUI() = 0;
    /// The breakdown for the player's battle value at that difficulty; zeros, logged, for an unknown one.
    virtual BattleScoreInfo CalculateFinalScore(int difficultyId, int spCardNum, int firstBattleCardNum,
                                                int remainCardNum) const = 0;

    /// The saved block; an empty one until the server's arrives.
    virtual Ref<WheelWarPublicDatas> PublicData() const = 0;
    /// Every reward of the run so far.
    virtual const List<int>& CurRewards() const = 0;
    /// Whether the run that is over beat the day's best.
    virtual bool IsTodayMaxScore() const = 0;
    /// The tier of the ranking shown last, whose place rewards its rows show; -1 until one has arrived.
    virtual int RankId() const = 0;
    virtual void SetRankId(int id) = 0;
};

} // namespace game::wheel_war
