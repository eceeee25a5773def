#pragma once

// What other features ask of the dungeon: its map place to start from, whether a stage is on hook, the rooms on hook
// for the offline report, the perfect passes for the statistics, and the main line's hooks that its stage widgets
// read. Every client has the dungeon, so they take it with GetPlayerLogic<IDiXiaChengLogic>().
//
// The dungeon's own screens take it with GetPlayerLogic<IDiXiaChengLogic>(): they read the rooms it knows, send the
// room requests through it and listen to its events, each ignoring rooms other than its own.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "battle/rules/fetters/TeamHeroData.h"
#include "records/dungeon/Enums.h"
#include "records/player/PlayerInfo.h"

#include <functional>
#include <optional>
#include <string>

namespace game::hero {
class HeroBattleDataExt;
class IHeroLogic;
} // namespace game::hero

namespace game::dungeon {

class AchievementData;
class ChallengeRoomsSet;
class EnterOffstageInfo;
class RoomData;
class RoomsSet;
struct offstage_ITEM;

constexpr Guid DiXiaChengLogicId{"FB581ADB-A20F-47E5-A761-DDFA2022A466"};

constexpr const char* DiXiaChengMainName = "DiXiaChengMain";
constexpr const char* RoomMainUIName = "RoomMainUI";
constexpr const char* BossRoomMainName = "BossRoomMain";
constexpr const char* EnterRoomPunishName = "EnterRoomPunish";
constexpr const char* InvitedUIName = "InvitedUI";
constexpr const char* ChallengeBossConfirmName = "ChallengeBossConfirm";
constexpr const char* DiXiaChengFriendsInviteName = "DiXiaChengFriendsInvite";
constexpr const char* DiXiaChengReportName = "DiXiaChengReport";
constexpr const char* DiXiaChengLevelMsgName = "DiXiaChengLevelMsg";
constexpr const char* DiXiaChengBossInfoUIName = "DiXiaChengBossInfoUI";
constexpr const char* DiXiaChengChallengeFailName = "DiXiaChengChallengeFail";

class IDiXiaChengPublicLogic {
public:
    virtual ~IDiXiaChengPublicLogic() = default;

    /// Whether every achievement of the stage is complete.
    virtual bool IsPerfectPassStage(int resID) const = 0;
};

class IDiXiaChengLogic : public IDiXiaChengPublicLogic {
public:
    /// The map place at which the dungeon's map puts the player's marker when it opens.
    virtual void SetBeginTarget(const std::string& placeName) = 0;
    virtual const std::string& BeginTarget() const = 0;

    /// The row of the offstage_s table whose map place has that name: its id and its display name.
    struct StagePlace {
        int ID = 0;
        std::string Stage;
    };
    virtual std::optional<StagePlace> FindStagePlace(const std::string& placeName) const = 0;
    /// Whether one of the player's challenge rooms holds the stage on hook (ChallengeRoomsSet.isStageOnHook).
    virtual bool isStageOnHook(int stageID) const = 0;

    /// One line of the offline report: a room on hook, by its stage, and whether its current wave is over.
    struct ReportData {
        int resID = 0;
        bool isComplete = false;
    };
    /// The rooms on hook, in the dungeon's order.
    virtual List<ReportData> GetOfflineReport() const = 0;
    /// The row of the offstage_s table with that id.
    virtual std::optional<StagePlace> FindStage(int stageID) const = 0;

    /// The main line's answers for its stages, which the dungeon's stage widgets show: whether a stage is cleared,
    /// its chapter, and its number in the chapter. Without them no stage counts as cleared and the numbers are 0.
    virtual void SetIsMainlineStageOver(std::function<bool(int)> hook) = 0;
    virtual void SetGetMainLineChapter(std::function<int(int)> hook) = 0;
    virtual void SetGetMainLineStageNmuber(std::function<int(int)> hook) = 0;

    // Queries of the dungeon's screens.
    /// The on-hook limit with the privilege's bonus.
    virtual int OnHookLimit() const = 0;
    virtual int leftChallengeCount() const = 0;
    /// The refill cap of the challenges.
    virtual int challengeAddLimit() const = 0;
    virtual battle::TeamHeroData GetTeamHeroData(int id) const = 0;
    virtual bool IsGuideStageComplete() const = 0;
    virtual void RefreshGuideBubble() = 0;
    virtual Ref<hero::IHeroLogic> heroes() const = 0;
    virtual ObjectNetGuid ownNetID() const = 0;
    /// On the game clock, in seconds.
    static int Now();
    virtual Guid ownGuid() const = 0;

    // Room requests.
    virtual EGoToBattleState GetGoToBattleState(Guid roomGuid) const = 0;
    virtual Task<> C_CreateRoom() = 0;
    virtual Task<> C_Apply(Guid roomGuid) = 0;
    virtual Task<> C_CancelApply(Guid roomGuid) = 0;
    virtual Task<bool> C_AddHero(Guid roomGuid, Guid heroGuid, int pos) = 0;
    virtual Task<bool> C_ChangeCardPos(Guid roomGuid, int from_pos, int to_pos) = 0;
    virtual void C_RemoveHero(Guid roomGuid, int pos) = 0;
    virtual void C_ExitRoom(Guid roomGuid, bool isSend = true) = 0;
    virtual void KickOutPeople(ObjectNetGuid plyGuid) = 0;

    // Waves.
    /// Adds what the room earned to its rewards; makes the wave's boss ready when the server says so.
    virtual Task<> C_FetchOffLineReward(Guid roomGuid) = 0;
    /// False without a call for an achievement that is not complete or already taken.
    virtual Task<bool> C_RequestFatchAchievementReward(int stageID, int bossIndex) = 0;

    // Boss fights.
    /// Opens the boss's pre-battle window for a room on hook; `OnReturnCB` runs when the player leaves it.
    virtual Task<> EnterChallengeRoom(Guid roomGuid, Action<Guid> OnReturnCB, bool hidenRetrun,
                                      bool isFirstChallenge) = 0;
    /// Nothing before the wave's boss is due.
    virtual Task<> C_StartChallengeBoss(bool isFirstClick) = 0;
    virtual Task<bool> GiveUpChallengeBoss() = 0;
    /// The first monsters of the stage of the room's current wave; null after an error line.
    virtual std::optional<List<int>> GetMonsters(Guid roomGuid) const = 0;
    /// Sends the player's own heroes of the room, by slot; true once the server took them.
    virtual Task<bool> RequestGetEnterOffstageInfo(Guid roomGuid, Dict<int, Ref<hero::HeroBattleDataExt>> heros) = 0;
    virtual Task<Ref<EnterOffstageInfo>> RequestGetEnterOffstageInfo() = 0;

    // Watching, matching and invitations.
    virtual Task<> C_StartGetWatchRooms(int resID) = 0;
    virtual Task<> C_RefreshWatchRooms(int resID) = 0;
    virtual Task<bool> C_EnterWatchRoom(Guid roomGuid, RoomForTeamType roomForTeamType) = 0;
    virtual Task<> MatchRandom() = 0;
    virtual Task<std::optional<List<PlayerInfoState>>> GetInvitePlayer() = 0;

    int NowStageID = -1;
    Guid EditRoomID;
    std::function<bool(int)> IsMainlineStageOver;
    std::function<int(int)> GetMainLineChapter;
    std::function<int(int)> GetMainLineStageNmuber;
    /// The stages that the main window offers, in table order, without the tutorial.
    List<Ref<offstage_ITEM>> FubenIdList;
    Ref<AchievementData> achievementData;
    Ref<RoomsSet> allRoomsSet;
    Ref<ChallengeRoomsSet> challengeRoomsSet;
    /// -1 while no punishment runs; else the second at which it ends.
    int punishEnterRoomSecond = -1;

    Event<int> EnterStage;
    Event<const List<Ref<RoomData>>&> ShowWatchRooms;
    Event<Guid, int, Guid> SomeOneExitRoom;
    Event<Guid, Guid, int> SomeOneEnterRoom;
    Event<> ApplyEvent;
    Event<> PlayerConfirmTeam;
    Event<Guid> StartOnHookEvent;
    Event<Guid> FetchOffLineRewardEvent;
    Event<Guid, Guid> ConfirmOrApplyEvent;
    Event<Guid, Guid> CancelConfirmEvent;
    Event<Guid, Guid, const Ref<hero::HeroBattleDataExt>&, int> AddCardEvent;
    Event<Guid, int> RemoveCardEvent;
    Event<Guid, int, int> ChangeCardPosEvent;
    Event<Guid> CancelWatchRoom;
    Event<const List<Ref<RoomData>>&> RefreshWatchRooms;
    Event<Guid> onChallengeRoomPlayerChange;
    Event<Guid, int, const Ref<hero::HeroBattleDataExt>&> onUpdateBattleHeroEvent;
    Event<> AcceptInvite;
};

/// The dungeon's main window (DiXiaChengMainUI), which enters the stage that the map's marker has reached.
class IDiXiaChengMainUI {
public:
    virtual ~IDiXiaChengMainUI() = default;

    virtual void EnterStage(int stageID) = 0;
};

} // namespace game::dungeon
