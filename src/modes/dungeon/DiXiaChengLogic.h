#pragma once

// The player's dungeon: the rooms the client knows, the player's rooms on hook and the watch list; every push of the
// two dungeon servers; the requests of the room screens; red points, the guide bubble, goods sources, notifications
// and the friend invitations. The screens reach it through IDiXiaChengLogic and listen to its events, each ignoring
// rooms other than its own.
//
// A room goes: watched (or created, or an invitation accepted), entered with a lane of three slots, heroes placed,
// applied; when all have applied the server makes it a room on hook, whose waves run until its boss is fought.

#include "base/Callback.h"
#include "base/Event.h"
#include "economy/goods_source/api/GoodsSource.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/rooms/WatchRoomsSet.h"
#include "records/battle/Enums.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/HeroChange.h"
#include "shell/player/PlayerLogicPublic.h"
#include "shell/push/IPushInterface.h"
#include "social/friends/api/FriendInvite.h"

#include <functional>
#include <optional>

namespace game {
class IEventHandle;
class Node;
class SceneBase;
} // namespace game

namespace game::hero {
class HeroSynBaseData;
class IHeroLogic;
class IHeroPublic;
} // namespace game::hero

namespace game::battle {
class PlaceFightData;
struct TeamHeroData;
} // namespace game::battle

namespace game::team {
class ITeam;
class ITeamEditView;
} // namespace game::team

namespace game::dungeon {

class BossPreviewLogic;
class TeamEditRoomInfoUI;
struct Wellen;
struct offstage_ITEM;

class DiXiaChengLogic final : public PlayerLogicPublicSingleton<DiXiaChengLogic>,
                              public IDiXiaChengLogic,
                              public push::IPushInterface,
                              public goods_source::GoodsSourceActionTemplate,
                              public friends::IInviteFriendDelegate {
public:
    // Other features.
    void SetBeginTarget(const std::string& targetName) override { beginTarget = targetName; }
    const std::string& BeginTarget() const override { return beginTarget; }
    std::optional<StagePlace> FindStagePlace(const std::string& placeName) const override;
    std::optional<StagePlace> FindStage(int stageID) const override;
    bool isStageOnHook(int stageID) const override;
    List<ReportData> GetOfflineReport() const override;
    bool IsPerfectPassStage(int resID) const override;
    void SetIsMainlineStageOver(std::function<bool(int)> hook) override { IsMainlineStageOver = std::move(hook); }
    void SetGetMainLineChapter(std::function<int(int)> hook) override { GetMainLineChapter = std::move(hook); }
    void SetGetMainLineStageNmuber(std::function<int(int)> hook) override { GetMainLineStageNmuber = std::move(hook); }
    void RegisterPushMessage() override;
    void GoToGetGoodsTemplate(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;
    bool IsEnable(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;

    // Queries.
    int MaxChallengeTeamCount() const;
    /// The on-hook limit with the privilege's bonus.
    int OnHookLimit() const override;
    int leftChallengeCount() const override;
    /// The refill cap of the challenges.
    int challengeAddLimit() const override;
    bool CanRefresh(int res_id) const;
    battle::TeamHeroData GetTeamHeroData(int id) const override;
    List<int> GetCanNotBattleHeros(Guid currentBattleRoomID) const;
    bool IsHeroInBattle(Guid heroGuid) const;
    bool IsChallengeRoomCanFatchRewardOrChallengeBoss() const;
    bool IsGuideStageComplete() const override;
    int GetFubenRedCount() const;
    int GetAchievementRedCount(int stage) const;
    bool IsShowGuideBubble() const;
    void RefreshGuideBubble() override;
    Ref<hero::IHeroLogic> heroes() const override { return heroLogic.Lock(); }
    ObjectNetGuid ownNetID() const override { return netID(); }
    Guid ownGuid() const override { return guid(); }

    // Room requests.
    EGoToBattleState GetGoToBattleState(Guid roomGuid) const override;
    Task<> C_CreateRoom() override;
    Task<> C_Apply(Guid roomGuid) override;
    Task<> C_CancelApply(Guid roomGuid) override;
    Task<bool> C_AddHero(Guid roomGuid, Guid heroGuid, int pos) override;
    Task<bool> C_ChangeCardPos(Guid roomGuid, int from_pos, int to_pos) override;
    void C_RemoveHero(Guid roomGuid, int pos) override;
    void C_ExitRoom(Guid roomGuid, bool isSend = true) override;
    void KickOutPeople(ObjectNetGuid plyGuid) override;
    void SaveTeam() {}

    // Waves.
    void ReadyChallengeBoss(Guid roomGuid);
    /// Adds what the room earned to its rewards; makes the wave's boss ready when the server says so.
    Task<> C_FetchOffLineReward(Guid roomGuid) override;
    /// False without a call for an achievement that is not complete or already taken.
    Task<bool> C_RequestFatchAchievementReward(int stageID, int bossIndex) override;

    // Boss fights.
    /// Opens the boss's pre-battle window for a room on hook; `OnReturnCB` runs when the player leaves it.
    Task<> EnterChallengeRoom(Guid roomGuid, Action<Guid> OnReturnCB, bool hidenRetrun, bool isFirstChallenge) override;
    void StartFight(bool isFirstChallenge);
    /// Nothing before the wave's boss is due.
    Task<> C_StartChallengeBoss(bool isFirstClick) override;
    Task<bool> GiveUpChallengeBoss() override;
    /// The first monsters of the stage of the room's current wave; null after an error line.
    std::optional<List<int>> GetMonsters(Guid roomGuid) const override;
    /// Sends the player's own heroes of the room, by slot; true once the server took them.
    Task<bool> RequestGetEnterOffstageInfo(Guid roomGuid, Dict<int, Ref<hero::HeroBattleDataExt>> heros) override;
    /// Whether a won fight meets the wave's achievement: type 1 by rounds, type 2 by fighters left standing.
    static bool IsAchievementMet(const Wellen& wave, const battle::PlaceFightData& record);
    void AddEventForBattleOver();
    void FightOver();
    Task<Ref<EnterOffstageInfo>> RequestGetEnterOffstageInfo() override;

    // Watching, matching and invitations.
    Task<> C_StartGetWatchRooms(int resID) override;
    Task<> C_RefreshWatchRooms(int resID) override;
    void C_ExitAllWatchRooms();
    Task<bool> C_EnterWatchRoom(Guid roomGuid, RoomForTeamType roomForTeamType) override;
    Task<> MatchRandom() override;
    void StartEnterWatchRoom();
    void ClearEnterRoomTimeout();
    /// The player's state, or nullopt when none came.
    Task<std::optional<PlayerInfoState>> GetPlayerInfo(ObjectNetGuid plyNetID);
    Task<std::optional<List<PlayerInfoState>>> GetInvitePlayer() override;
    friends::EInviteModuleType moduleType() const override { return friends::EInviteModuleType::Underground_City; }
    void InviteFriend(const PlayerInfoState& player) override;
    Task<std::optional<List<PlayerInfoState>>> RefreshInviteUI() override;
    Task<> ConfirmInvite(ObjectNetGuid roomNetID, Guid ownner, int resID);
    void RefuseInvite(ObjectNetGuid roomNetID, ObjectNetGuid ownerGuid);
    /// Opens the room editor on the room, for the player at that position.
    Task<> OpenRoomEditor(Ref<RoomData> room, int posInRoom);

    RoomForTeamType TeamRoomType = RoomForTeamType::None;
    Guid MyRoom;
    List<Ref<ChallengeRoomSimpleData>> SimpleRooms;
    Ref<WatchRoomsSet> watchRoomsSet;
    Ref<IEventHandle> EnterWatchRoomTimeout;
    int EnterWatchRoomCount = 0;
    List<Ref<IEventHandle>> timeoutHandles;
    /// The second from which each stage's rooms may be refreshed again.
    Dict<int, int> res_refresh_times;
    int centerServer = -1;

    // The boss visit.
    Ref<ChallengeRoomData> challengeRooms;
    Ref<TeamEditRoomInfoUI> curRoomInfo;
    Ref<team::ITeamEditView> teamEditViewUI;
    Ref<BossFightData> currentFightData;
    Ref<RewardGroupSet> rewardsTemp;
    bool isBossBattleVictory = false;
    Ref<BossPreviewLogic> bossPreview;

private:
    void BindPushes(PushTable& pushes) override;
    void OnStart() override;
    void OnDestroy() override;

    // Pushes.
    void SetAllChallengeRooms(List<Ref<ChallengeRoomSimpleData>> rooms);
    void AddChallengeRoom(Ref<ChallengeRoomSimpleData> room);
    void StartOnhook(Guid roomGuid, Ref<WaveInfo> waveInfo);
    void FinishOnhook(Guid roomGuid, int waveIndex);
    void RemoveChallengeRoom(Guid roomGuid);
    void AddWatchRoom(Ref<RoomData> watchRooms);
    void ExitWatch(Guid roomGuid);
    void Apply(Guid roomGuid, Guid plyGuid, int second);
    void EnterRoom(Guid guid, Ref<PlayerRoomData> plyData);
    void ExitRoom(Guid guid, Guid plyGuid, ExitRoomType exitRoomType);
    void AddCard(Guid roomGuid, ObjectNetGuid plyGuid, Ref<hero::HeroBattleDataExt> hero, int pos);
    void ChangeCardPos(Guid roomGuid, int from_pos, int to_pos);
    void RemoveCard(Guid roomGuid, int pos);
    void LoginInitData(Ref<dungeon::LoginInitData> initData);
    void Invited(ObjectNetGuid roomNetID, ObjectNetGuid ownerGuid, std::string OwnerName, int stageID, int second);
    void BeRefuseInvite(Guid plyGuid, std::string name);
    void Confirm(Guid roomGuid, Guid plyGuid);
    void SetCenterServer(int server);
    void NotifyDestroyRoom(Guid roomGuid, ExitRoomType exitRoomType);
    void CancelConfirm(Guid roomGuid, Guid plyGuid);
    void UpdateBattleHero(Guid roomGuid, int pos, Ref<hero::HeroBattleDataExt> hero);
    void NotifyFatchOfflineRewardByReport(List<Ref<FatchReportOffLineRewardData>> datas);
    void NotifyUpdateChallengeRoomPlayer(Guid roomID, Dict<int, Ref<PlayerInfo>> playerDic, int startTime);
    void SetFirstTime(Guid roomID, int time);

    void EnsureSets();
    /// The room and my place in it; null, with a line in the log, where the room or I am missing.
    Ref<PlayerRoomData> FindMyPlace(Guid roomGuid, Ref<RoomData>& room) const;
    Ref<ChallengeRoomData> MakeChallengeRoom(const ChallengeRoomSimpleData& simple, eState state) const;
    void RegisterRedPoints();
    void RegisterGoodsSourceTemplate();
    void OnSystemOpen(int id);
    /// While the boss team is edited, a hero's change reaches the room's own slots, the editor and the room panel.
    void OnHeroChanged(hero::eHeroChangeType change, const Ref<hero::IHeroPublic>& hero,
                       const Ref<hero::HeroSynBaseData>& value);
    void ShowInvitation(ObjectNetGuid roomNetID, ObjectNetGuid ownerGuid, std::string OwnerName, int stageID,
                        int second);
    Task<> AskInvitation(ObjectNetGuid roomNetID, ObjectNetGuid ownerGuid, std::string OwnerName, int stageID);

    Task<> OpenStageOfSource(int stage);
    Task<> SendKickout(Guid room, ObjectNetGuid member);
    Task<> SendInvitation(Guid room, ObjectNetGuid mate);

    void OpenBattlePreview();
    /// Deletes the boss visit's room panel, which the team editor shows.
    void ReleaseRoomPanel();
    void FillPositions(bool fillAttacker);
    Task<> OnEditTeamOver(Ref<team::ITeam> team);
    /// The dungeon's window and its first pending report, once the main scene after a boss fight has loaded.
    Task<> ChangeScene();

    std::string beginTarget;
    Weak<hero::IHeroLogic> heroLogic;

    // The boss visit's preview.
    struct BossVisit {
        Guid roomGuid;
        Action<Guid> OnReturnCB;
        bool hidenRetrun = false;
        bool isFirstChallenge = false;
        Ref<ChallengeRoomData> ret;
        Ref<offstage_ITEM> stageItem;
        List<int> selfPosList;
        List<int> otherPosList;
        List<int> chuzhengList;
        List<Ref<hero::HeroBattleDataExt>> attcker;
        Ref<Node> teamInfo;
    } boss;
};

} // namespace game::dungeon
