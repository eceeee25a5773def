#pragma once

// The player's board on the client: the run in progress as the server last described it, the calls that send the
// player's choices, and the events through which the board's windows show what the server decided. It never calls a
// window of its own but to open one; the windows subscribe while they are shown.
//
// By topic: OracleLogic.cpp the entry, the run and the battle round trip; OracleLogicMoves.cpp walks, tile challenges,
// stars and weapons; OracleLogicItems.cpp skill items; OracleLogicPersons.cpp mystical persons and the shop.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/Task.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/OracleLogicPublic.h"
#include "records/battle/Enums.h"
#include "records/oracle/Results.h"

#include <glm/vec3.hpp>

namespace game {
class Node;
class SceneBase;
class UIEffect;
} // namespace game

namespace game::replay {
class BattleRoundTrip;
class IBattleClientLogic;
} // namespace game::replay
namespace game::team {
class ITeamLogic;
}

namespace game::oracle {

class GoddessUI;
struct Oracle_item_effect;

class OracleLogic final : public PlayerLogicPublicSingleton<OracleLogic, OracleLogicPublic>, public IOracleLogic {
public:
    // The entry.
    void EnterOracle(bool isGuide) override;
    void EnterOraclePublic(bool isGuide) override { EnterOracle(isGuide); }
    void EnterChallenge(int id) override;
    /// Gives each layer of a run its queries, and takes the avatar from the team.
    void InitLogicScene(const Ref<FightDataTemp>& fightData);
    void GiveUp() override;
    Task<bool> SetGuideTeam() override;
    static void ShowOracleResultTips(OracleEnum::eOracleResult state);

    // The run.
    bool IsThrough(int oracleID) const override { return publicData->throughStages.ContainsKey(oracleID); }
    Ref<FightDataTemp> serverFightData() const override { return publicData->serverFightData; }
    void ForgetRun() override { publicData->serverFightData = nullptr; }
    Ref<BaseScene> CurrentMap() const override;
    int CurrentGridPos() const;
    Ref<OracleMapGrid> CurrentGrid() const override;

    // Walks, tiles, stars and weapons.
    Task<bool> StartMove(List<int> posList) override;
    Task<bool> BeginChallengeGrid(int pos, bool isEnterTreasureDoor) override;
    team::HeroProValues GetTeamProps() const override;
    int OracleRewardRed(int oracleId) const;
    Task<bool> FetchStarReward(int oracleId, int starRewarId) override;
    Task<bool> ChallengeBossChooseWeapon(Guid heroid, int id, int oldId) override;
    Task<> BuyWeapon(Guid heroid, int id, int oldId) override;

    // Skill items.
    bool CheckItemCanUse(const Oracle_item_effect& item, Guid heroId) const;
    Task<Ref<UseItemSkillResult>> UseItemSkill(Ref<Oracle_item_effect> item, Guid heroId) override;
    void UpdateAddSkillItemCount(const Dict<int, int>& oldItems, const Dict<int, int>& newItems);

    // Mystical persons and the shop.
    Task<> MysticalChallenge(int pos) override;
    void MysticalLeave(int pos, OracleEnum::MysticalPersonType type, Action<> closeMysticalPersonUI) override;
    void MysticalCurseLeave(int pos, OracleEnum::MysticalPersonType type, Action<> closeMysticalPersonUI) override;
    void MysticalLeaveTemporarily() override;
    void MysticalGiveItem(int pos) override;
    void MysticalTransaction(int pos) override;
    void MysticalDiv(int pos) override;
    Task<List<int>> ShopRandomItem(int pos) override;
    Task<bool> ShopBuyItem(int pos, int id) override;
    void RefreshAfterMysticalLeave(bool isCurseLeave, OracleEnum::MysticalPersonType type);

    Ref<battle::PlaceFightData> placeFightData;

private:
    void OnStart() override;
    void Load() override;
    void OnDestroy() override;

    void CloseTeamEdit();
    void OnEnterOracle(bool ok, const Ref<OracleFightDataResult>& ret);
    Task<> OpenBoard(EnterOracleMainType type);
    void EnterBattle();
    void LeaveBattle();
    // The way back from a fight: its result, and the board once the main scene has loaded.
    void FightOver();
    Task<> ChangeScene();
    Ref<BaseScene> SceneOf(int layer) const;
    void SetAllHeroesFallen();
    void RaiseThroughStageChange(int oracleId);

    /// The fight being replayed, until the board is back.
    Ref<replay::BattleRoundTrip> battleTrip;
};

} // namespace game::oracle
