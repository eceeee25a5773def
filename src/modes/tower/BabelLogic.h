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
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/api/TowerData.h"
#include "modes/tower/api/TowerHerosMgr.h"
#include "modes/tower/api/TowerRankingListMgr.h"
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
    bool isRoundLevelComplete() const override;
    /// The current level is the last one.
    bool isAllLevelComplete() const override;
    bool CheckBabelActivityOpen() const override;
    std::optional<TimeInfo> GetCurrentActivityEndTime() const override;

    /// Asks the server to make the tower team, then waits for it to arrive.
    Task<bool> CheckBabelTeam();

    // The checks of the tower team. Without a team all are false.
    bool isTeamEmpty() const override;
    bool isTeamHaveDeadHero() const override;
    bool IsTeamDead() const override;
    bool CanBattle() const override;
    bool isHasNoDeadInTeam() const override;
    int GetHerosCountInCurrentTeam() const;

    /// The hero's properties from every source; empty for a hero the player does not own.
    team::ProValues GetHeroProp(Guid heroGuid) const;
    List<Ref<hero::IHero>> GetMyHeros() const override;
    void SetServerHeroProp(Ref<hero::HeroPercentPros> pros);
    void EditMainLineTeam() override;

    Task<> EnterBattle() override;
    /// After the server confirmed a cure.
    void CureAllHeros();
    void DoFindMonster() {}

    Task<bool> FetchReward(int levelID) override;
    Task<bool> SendCureAllHeros() override;

    void RequestRanking(bool zone, Action<> shown) override;
    Ref<RankingPlayer> OwnRankingRow() const override;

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
