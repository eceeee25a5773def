#pragma once

// The tower as other features see it. Every client has the tower, so they take it with
// GetPlayerLogic<IBabelPublicLogic>().

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Task.h"
#include "framework/time/TimeInfo.h"
#include "modes/tower/api/TowerData.h"
#include "modes/tower/api/TowerHerosMgr.h"
#include "modes/tower/api/TowerRankingListMgr.h"

#include <optional>

namespace game::hero {
class IHero;
}

namespace game::tower {

constexpr Guid BabelLogicId{"BCE2620B-A50F-47A8-B451-340936C652B3"};

class IBabelPublicLogic {
public:
    virtual ~IBabelPublicLogic() = default;

    /// The most levels the player has climbed in one week; 0 before the server has sent the tower state.
    virtual int historyMaxLevel() const = 0;
};

/// The tower as its own screens see it, taken with GetPlayerLogic<IBabelLogic>(): the mirror of the server's state,
/// the checks of a climb step and the requests that the server answers.
class IBabelLogic {
public:
    virtual ~IBabelLogic() = default;

    /// The round's levels are used up: the current level lies above the limit, unless the limit is ignored.
    virtual bool isRoundLevelComplete() const = 0;
    /// The current level is the last one.
    virtual bool isAllLevelComplete() const = 0;
    /// The automatic climb may go on.
    bool CheckAutoCondition() const { return true; }
    virtual bool CheckBabelActivityOpen() const = 0;
    /// The end of the tower's opening window; none without opening data.
    virtual std::optional<TimeInfo> GetCurrentActivityEndTime() const = 0;

    // The checks of the tower team. Without a team all are false.
    virtual bool isTeamEmpty() const = 0;
    virtual bool isTeamHaveDeadHero() const = 0;
    virtual bool IsTeamDead() const = 0;
    virtual bool CanBattle() const = 0;
    virtual bool isHasNoDeadInTeam() const = 0;

    virtual List<Ref<hero::IHero>> GetMyHeros() const = 0;
    /// The team editor on the tower team, with the tower's hit points.
    virtual void EditMainLineTeam() = 0;

    /// Fights the current level; the replay ends in "Babel" again.
    virtual Task<> EnterBattle() = 0;
    /// Claims a beaten level's reward; true when the server gave it.
    virtual Task<bool> FetchReward(int levelID) = 0;
    /// Cures the team on the server, and on true does the bookkeeping and shows its tip.
    virtual Task<bool> SendCureAllHeros() = 0;

    /// Brings the server's (or the zone's) ranking of this week up to date; `shown` runs once a reply was applied.
    /// Nothing is sent for the zone while no centre is known.
    virtual void RequestRanking(bool zone, Action<> shown) = 0;
    /// The player's own row: this profile, the current floor minus one, and the own score and cures.
    virtual Ref<RankingPlayer> OwnRankingRow() const = 0;

    Ref<TowerData> towerData;
    int centerServerID = -1;
    Event<> CureAllScussessAction;
    Event<> GetRewardAction;
    Ref<BabelData> babelData;
    Ref<TowerHerosMgr> herosMgr;
    Ref<ScoutData> scoutData;
    Ref<TowerRankingListMgr> rankingListMgr;
    int maxRoundLevel = 0;
    bool ignoreRoundLimit = false;
};

} // namespace game::tower
