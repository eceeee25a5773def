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

/// What a trade, a divination or a gift came to, for the person's window.
struct MysticalPersonInteractResult {
    bool isSuccess = false;
    int oracleMerchantID = 0;                                                       // the goods row of a trade
    OracleEnum::eOracleGridType oracleGridType = OracleEnum::eOracleGridType::None; // the tile foretold
    int cacodemonItemID = 0;                                                        // the item a cacodemon took
};

class OracleLogic final : public PlayerLogicPublicSingleton<OracleLogic, OracleLogicPublic>, public IOracleLogic {
public:
    // The entry.
    void EnterOracle(bool isGuide) override;
    void EnterOraclePublic(bool isGuide) override { EnterOracle(isGuide); }
    /// Starts or resumes the run of that chapter.
    void EnterChallenge(int id);
    /// Gives each layer of a run its queries, and takes the avatar from the team.
    void InitLogicScene(const Ref<FightDataTemp>& fightData);
    void GiveUp();
    /// Sets the tutorial's team on the server while the tutorial runs.
    Task<bool> SetGuideTeam();
    static void ShowOracleResultTips(OracleEnum::eOracleResult state);
    /// A board effect by its row; null, logged, without one.
    static Ref<UIEffect> CreateEffect(int id, const Ref<Node>& parent);
    static Ref<Node> DeepFindChild(const Ref<Node>& root, const std::string& childName);

    // The run.
    bool IsThrough(int oracleID) const override { return publicData->throughStages.ContainsKey(oracleID); }
    Ref<FightDataTemp> serverFightData() const { return publicData->serverFightData; }
    Ref<BaseScene> CurrentMap() const;
    int CurrentGridPos() const;
    Ref<OracleMapGrid> CurrentGrid() const;

    // Walks, tiles, stars and weapons.
    Task<bool> StartMove(List<int> posList);
    /// Resolves that tile of the current layer, or with `isEnterTreasureDoor` goes through its door; true when the
    /// answer was applied.
    Task<bool> BeginChallengeGrid(int pos, bool isEnterTreasureDoor);
    /// The heroes' HP as the pre-battle window shows them: what the run left, of a maximum of 1.
    team::HeroProValues GetTeamProps() const;
    int OracleRewardRed(int oracleId) const;
    Task<bool> FetchStarReward(int oracleId, int starRewarId);
    Task<> ChallengeBossChooseWeapon(Guid heroid, int id, int oldId);
    Task<> BuyWeapon(Guid heroid, int id, int oldId);

    // Skill items.
    bool CheckItemCanUse(const Oracle_item_effect& item, Guid heroId) const;
    /// Null when the item was not used.
    Task<Ref<UseItemSkillResult>> UseItemSkill(Ref<Oracle_item_effect> item, Guid heroId);
    void UpdateAddSkillItemCount(const Dict<int, int>& oldItems, const Dict<int, int>& newItems);

    // Mystical persons and the shop.
    Task<> MysticalChallenge(int pos);
    void MysticalLeave(int pos, OracleEnum::MysticalPersonType type, Action<> closeMysticalPersonUI);
    void MysticalCurseLeave(int pos, OracleEnum::MysticalPersonType type, Action<> closeMysticalPersonUI);
    void MysticalLeaveTemporarily();
    void MysticalGiveItem(int pos);
    void MysticalTransaction(int pos);
    void MysticalDiv(int pos);
    /// Empty when the call failed.
    Task<List<int>> ShopRandomItem(int pos);
    Task<bool> ShopBuyItem(int pos, int id);
    void RefreshAfterMysticalLeave(bool isCurseLeave, OracleEnum::MysticalPersonType type);

    /// One step of a walk: the window walks the avatar there and resolves the tile; false stops the walk.
    Event<Task<bool>(int pos, bool isLast)> PlayerMoveNextEvent;
    Event<const Ref<GridPosData>&> EnterLayerEvent;
    Event<bool> ShowPlayerMovingBlock;
    Event<> RefreshSkillItemEvent;
    Event<bool, OracleEnum::MysticalPersonType> MysticalLeaveEvent;
    Event<> MysticalLeaveTemporarilyEvent;
    Event<const MysticalPersonInteractResult&> MysticalPersonInteractResultEvent;
    /// The window's show of a used item.
    Event<Task<bool>(const Ref<Oracle_item_effect>&, const Ref<UseItemSkillResult>&, Guid)> useSkillItemCallBack;

    Ref<battle::PlaceFightData> placeFightData;
    glm::vec3 playerPosBeforeBattle{0};
    glm::vec3 playerDirBeforeBattle{0};
    /// The layer's tiles after a won fight, which the board takes over once the monster has fallen.
    Dict<int, Ref<OracleMapGrid>> allGridDataAfterBattle;
    Dict<int, int> addSkillItemDic;
    bool isChallengeOver = false;
    bool isRevive = false;
    int lastGridPos = -1;
    /// The revived heroes, held until the board plays the revival.
    Ref<hero::HeroPercentPros> heroProsPercentTemp;
    int mNPCHeroID = 0;
    Weak<GoddessUI> goddessUI;
    /// The chapter chosen on the chapter screens.
    int lastEnterstageID = -1;

private:
    void OnStart() override;
    void Load() override;
    void OnDestroy() override;

    Ref<team::ITeamLogic> Teams() const;
    Ref<replay::IBattleClientLogic> Battles() const;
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
