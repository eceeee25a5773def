#pragma once

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "records/oracle/Results.h"

#include <glm/vec3.hpp>

namespace game {
class Node;
class UIEffect;
} // namespace game

namespace game::oracle {

class GoddessUI;
class OracleStage;
struct Oracle_item_effect;

/// The template of the board's logic, under which the server saves its block.
constexpr Guid OracleLogicId{"590BF838-A1E0-4EDD-B2A1-02C4FFC5FD06"};

class IOraclePublicLogic {
public:
    virtual ~IOraclePublicLogic() = default;

    /// Whether that star reward has been claimed.
    virtual bool IsGetStartReward(int starRewardId) const = 0;
    /// Enters the board mode; as a tutorial with `isGuide`.
    virtual void EnterOraclePublic(bool isGuide) = 0;
    /// Every chapter cleared at least once, by id.
    virtual const Dict<int, Ref<OracleStage>>& throughStages() const = 0;

    // Answered by the player's wrapper, from the main line: whether an on-hook stage is passed, and the battle stage of
    // an on-hook stage. Nothing of the board reads them, so nothing is gated by them.
    Event<bool(int stageId)> CheckMainLineStage;
    Event<int(int onHookId)> GetMainLineStageId;
};

/// What a trade, a divination or a gift came to, for the person's window.
struct MysticalPersonInteractResult {
    bool isSuccess = false;
    int oracleMerchantID = 0;                                                       // the goods row of a trade
    OracleEnum::eOracleGridType oracleGridType = OracleEnum::eOracleGridType::None; // the tile foretold
    int cacodemonItemID = 0;                                                        // the item a cacodemon took
};

/// What the client asks of the board mode about cleared stages, and, for the board's own windows, which take it with
/// GetPlayerLogic<IOracleLogic>(), the run in progress, the calls that send the player's choices and the events
/// through which they show what the server decided.
class IOracleLogic : public virtual IOraclePublicLogic {
public:
    virtual ~IOracleLogic() = default;

    /// Whether that stage has been cleared.
    virtual bool IsThrough(int oracleID) const = 0;
    /// Resumes the run in progress, or opens the chapters; as a tutorial, the board of the run.
    virtual void EnterOracle(bool isGuide) = 0;

    /// Raised with each stage that is newly cleared, or cleared with more stars.
    Event<Ref<OracleStage>> ThroughStageChange;

    // The entry.
    /// Starts or resumes the run of that chapter.
    virtual void EnterChallenge(int id) = 0;
    virtual void GiveUp() = 0;
    /// Sets the tutorial's team on the server while the tutorial runs.
    virtual Task<bool> SetGuideTeam() = 0;
    /// A board effect by its row; null, logged, without one.
    static Ref<UIEffect> CreateEffect(int id, const Ref<Node>& parent);
    static Ref<Node> DeepFindChild(const Ref<Node>& root, const std::string& childName);

    // The run.
    virtual Ref<FightDataTemp> serverFightData() const = 0;
    /// Forgets the run that the server has ended.
    virtual void ForgetRun() = 0;
    virtual Ref<BaseScene> CurrentMap() const = 0;
    virtual Ref<OracleMapGrid> CurrentGrid() const = 0;

    // Walks, tiles, stars and weapons.
    virtual Task<bool> StartMove(List<int> posList) = 0;
    /// Resolves that tile of the current layer, or with `isEnterTreasureDoor` goes through its door; true when the
    /// answer was applied.
    virtual Task<bool> BeginChallengeGrid(int pos, bool isEnterTreasureDoor) = 0;
    /// The heroes' HP as the pre-battle window shows them: what the run left, of a maximum of 1.
    virtual team::HeroProValues GetTeamProps() const = 0;
    virtual Task<bool> FetchStarReward(int oracleId, int starRewarId) = 0;
    /// Gives the hero the goddess's free weapon; false when the server gave no answer, and nothing changed.
    virtual Task<bool> ChallengeBossChooseWeapon(Guid heroid, int id, int oldId) = 0;
    virtual Task<> BuyWeapon(Guid heroid, int id, int oldId) = 0;

    // Skill items.
    /// Null when the item was not used.
    virtual Task<Ref<UseItemSkillResult>> UseItemSkill(Ref<Oracle_item_effect> item, Guid heroId) = 0;

    // Mystical persons and the shop.
    virtual Task<> MysticalChallenge(int pos) = 0;
    virtual void MysticalLeave(int pos, OracleEnum::MysticalPersonType type, Action<> closeMysticalPersonUI) = 0;
    virtual void MysticalCurseLeave(int pos, OracleEnum::MysticalPersonType type, Action<> closeMysticalPersonUI) = 0;
    virtual void MysticalLeaveTemporarily() = 0;
    virtual void MysticalGiveItem(int pos) = 0;
    virtual void MysticalTransaction(int pos) = 0;
    virtual void MysticalDiv(int pos) = 0;
    /// Empty when the call failed.
    virtual Task<List<int>> ShopRandomItem(int pos) = 0;
    virtual Task<bool> ShopBuyItem(int pos, int id) = 0;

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
};

} // namespace game::oracle
