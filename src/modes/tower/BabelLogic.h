#pragma once

// The player's tower: a mirror of the server's state (the current level, the best count, the own ranking record, the
// levels whose reward waits, the team's stored hit points and the round limit), the team checks of a climb step, the
// fight of the current level through the replay and back to "Babel", the reward claim, the cure, and the two rankings.
// The client changes the mirror only after a battle result, a confirmed cure and a confirmed claim; the score and the
// places are the server's.

#include "base/Callback.h"
#include "base/Event.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "framework/time/TimeInfo.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerHerosMgr.h"
#include "modes/tower/TowerRankingListMgr.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "records/battle/Enums.h"
#include "shell/player/PlayerLogicPublic.h"

#include <optional>

namespace game {
class SceneBase;
}

namespace game::hero {
class IHero;
}

namespace game::team {
class ITeam;
}

namespace game::tower {

class BabelLogic final : public PlayerLogicPublicSingleton<BabelLogic>, public IBabelLogic, public IBabelPublicLogic {
public:
    BabelLogic();

    int historyMaxLevel() const override { return towerData ? towerData->HighLevelCount : 0; }
    /// The round's levels are used up: the current level lies above the limit, unless the limit is ignored.
    bool isRoundLevelComplete() const;
    /// The current level is the last one.
    bool isAllLevelComplete() const;
    /// The automatic climb may go on.
    bool CheckAutoCondition() const { return true; }
    bool CheckBabelActivityOpen() const;
    /// The end of the tower's opening window; none without opening data.
    std::optional<TimeInfo> GetCurrentActivityEndTime() const;

    /// Asks the server to make the tower team, then waits for it to arrive.
    Task<bool> CheckBabelTeam();

    // The checks of the tower team. Without a team all are false.
    bool isTeamEmpty() const;
    bool isTeamHaveDeadHero() const;
    bool IsTeamDead() const;
    bool CanBattle() const;
    bool isHasNoDeadInTeam() const;
    int GetHerosCountInCurrentTeam() const;

    /// The hero's properties from every source; empty for a hero the player does not own.
    team::ProValues GetHeroProp(Guid heroGuid) const;
    List<Ref<hero::IHero>> GetMyHeros() const;
    void SetServerHeroProp(Ref<hero::HeroPercentPros> pros);
    /// The team editor on the tower team, with the tower's hit points.
    void EditMainLineTeam();

    /// Fights the current level; the replay ends in "Babel" again.
    Task<> EnterBattle();
    /// After the server confirmed a cure.
    void CureAllHeros();
    void DoFindMonster() {}

    /// Claims a beaten level's reward; true when the server gave it.
    Task<bool> FetchReward(int levelID);
    /// Cures the team on the server, and on true does the bookkeeping and shows its tip.
    Task<bool> SendCureAllHeros();

    /// Brings the server's (or the zone's) ranking of this week up to date; `shown` runs once a reply was applied.
    /// Nothing is sent for the zone while no centre is known.
    void RequestRanking(bool zone, Action<> shown);
    /// The player's own row: this profile, the current floor minus one, and the own score and cures.
    Ref<RankingPlayer> OwnRankingRow() const;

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

private:
    void BindPushes(PushTable& pushes) override;
    void OnStart() override;

    // Pushes.
    void SetAllInitData(const Ref<InitData>& data);
    void RefreshDayRefreshData(const Ref<DayRefreshData>& dayRefreshData);
    void RefreshBabelActivityData(const Ref<InitData>& data);
    void SetCenterServerID(int serverID) { centerServerID = serverID; }

    Ref<team::ITeam> Team() const;
    /// The team's slots that hold a hero, and how many of them are dead.
    std::pair<int, int> CountDead() const;

    // The way back from a fight: its result, and the tower window once the main scene has loaded.
    void OnBattleOver();
    void OnBattleSceneLoaded();

    // The battle being replayed.
    int foughtLevel = 0;
    bool foughtVictory = false;
    Ref<BabelBattleResult> foughtResult;
};

} // namespace game::tower
