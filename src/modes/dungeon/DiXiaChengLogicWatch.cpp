/*
 * Handles the rooms a player can look at and join, the penalty for entering too often, and
 * invitations in both directions. Fetched or pushed rooms go into watchRoomsSet for the list and
 * into allRoomsSet, where entering looks them up by guid. C_EnterWatchRoom, used by random
 * matching and by room creation, asks the server, records the player's seat and opens the editor
 * through OpenRoomEditor. An invitation passes from Invited through ShowInvitation and
 * AskInvitation to ConfirmInvite, which makes its own request but ends in the same editor.
 * EditRoomID must be set before that editor opens.
 */
#include "battle/replay/api/BattleRoundTrip.h"
#include "battle/team/api/TeamSlots.h"
#include "battle/team/api/Windows.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "records/dungeon/Remote.h"
#include "records/friends/FriendData.h"
#include "records/player/Remote.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/guide/api/GuideManager.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/UnionMember.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>

namespace game::dungeon {
namespace {

constexpr int InvitedAllowTip = 353;
constexpr int FriendInRoomTip = 307;
constexpr int FriendOfflineTip = 308;
constexpr int FriendLevelTip = 334;
constexpr int FriendChallengesTip = 335;
constexpr int FriendTeamsTip = 354;
constexpr int FriendSystemTip = 358;
// A text id for ClientText, unlike the tip ids around it.
constexpr int OfflineFriendText = 3838;
constexpr int InOtherRoomTip = 314;
constexpr int RoomDestroyedTip = 310;
constexpr int RoomFullTip = 313;
constexpr int NoChallengesTip = 327;
constexpr int TeamLimitTip = 322;
constexpr int NoRoomMatchedTip = 315;
constexpr int RefreshTooSoonTip = 325;
constexpr int NobodyToInviteTip = 333;
// Id of a message box with an accept or refuse answer, not of a tip.
constexpr int InvitationBox = 351;
constexpr int StageOnHookTip = 356;
// The four Invited ids from here are shown by ConfirmInvite. C_EnterWatchRoom answers the same
// server states with ids of its own, so a change of wording may be needed in both groups.
constexpr int InvitedRoomGoneTip = 318;
constexpr int InvitedInOtherRoomTip = 309;
constexpr int InvitedRoomFullTip = 311;
constexpr int InvitedTeamsTip = 328;
constexpr int RefusedTip = 312;

// A missing guide manager counts as no guide running.
bool GuideRuns() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    return guides && guides->GetGuideStatus(Values::Get().GuideID) == guide::GuideEnum::Status::Doing;
}

} // namespace

// Loads the list of rooms to watch. While the guide runs, the guide's own room id is sent and
// resID serves only the log line.
Task<> DiXiaChengLogic::C_StartGetWatchRooms(int resID) {
    // No answer keeps the rooms watched so far; an empty list empties them.
    const std::optional<List<Ref<RoomData>>> rooms =
        GuideRuns() ? co_await SendAsync(IDiXiaChengService::GetGuideWatchRooms, Values::Get().guideRoomResID).Reply()
                    : co_await SendAsync(IDiXiaChengService::WatchRooms, resID).Reply();
    if (!rooms) {
        LogError("result is null;stageid:{0}", resID);
        co_return;
    }
    EnsureSets();
    watchRoomsSet->WatchRooms.Clear();
    // Each room goes into both sets: the first feeds the list, the second is where
    // C_EnterWatchRoom finds the room.
    for (const Ref<RoomData>& room : *rooms) {
        watchRoomsSet->AddRoom(room);
        allRoomsSet->AddRoom(room);
    }
    ShowWatchRooms.Raise(*rooms);
}

// Replaces the watched rooms with a new selection, limited by a cooldown kept per resID.
Task<> DiXiaChengLogic::C_RefreshWatchRooms(int resID) {
    if (!CanRefresh(resID)) {
        ShowTip(RefreshTooSoonTip);
        co_return;
    }
    // The cooldown starts before the request is sent, so a second press during the wait is turned
    // away and a failed request uses it up as well. With RefreshCD at 10, a refresh at second 100
    // stores 110.
    res_refresh_times.Set(resID, Now() + Values::Get().RefreshCD);
    const Ref<RefreshRoomData> reply = co_await SendAsync(IDiXiaChengService::RefreshWatchRooms, resID);
    if (!reply)
        co_return;
    // The server can refuse although the client's cooldown has passed. The player sees the same
    // tip and the current list stays.
    if (reply->state == RefreshRoomState::NoCount) {
        ShowTip(RefreshTooSoonTip);
        co_return;
    }
    EnsureSets();
    // This has to come before the clearing below, because the watch list is what tells which rooms
    // to take out of allRoomsSet.
    for (const Ref<RoomData>& room : watchRoomsSet->WatchRooms)
        if (room)
            allRoomsSet->RemoveRoomByID(room->netGuid.guid);
    watchRoomsSet->WatchRooms.Clear();
    for (const Ref<RoomData>& room : reply->rooms) {
        watchRoomsSet->AddRoom(room);
        allRoomsSet->AddRoom(room);
    }
    RefreshWatchRooms.Raise(watchRoomsSet->WatchRooms);
}

// Adds one more room to the list without clearing it. EnsureSets comes first because this may be
// called before a list was fetched.
void DiXiaChengLogic::AddWatchRoom(Ref<RoomData> room) {
    EnsureSets();
    watchRoomsSet->AddRoom(room);
    allRoomsSet->AddRoom(room);
    RefreshWatchRooms.Raise(watchRoomsSet->WatchRooms);
}

// Takes a single room out of both sets and tells listeners its guid. Nothing is sent to the
// server.
void DiXiaChengLogic::ExitWatch(Guid roomGuid) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-ExitWatch-allRoomsSet is null");
        return;
    }
    if (!watchRoomsSet) {
        LogError("DiXiaChengLogic-ExitWatch-watchRoomsSet is null");
        return;
    }
    allRoomsSet->RemoveRoomByID(roomGuid);
    watchRoomsSet->RemoveRoomByID(roomGuid);
    CancelWatchRoom.Raise(roomGuid);
}

// Tells the server and empties the list at once, without waiting for an answer and without raising
// an event. The rooms leave allRoomsSet first, while the list still names them.
void DiXiaChengLogic::C_ExitAllWatchRooms() {
    ToApp(centerServer).SendR(IRoomCenter::ExitAllWatchRooms);
    EnsureSets();
    for (const Ref<RoomData>& room : watchRoomsSet->WatchRooms)
        if (room)
            allRoomsSet->RemoveRoomByID(room->netGuid.guid);
    watchRoomsSet->WatchRooms.Clear();
}

// Asks to enter a room and, if admitted, opens its editor. Returns true only when the server
// allowed it and the room is found in allRoomsSet, so callers must have added the room beforehand.
// A refusal ends in false, with a tip or window for the states handled below.
Task<bool> DiXiaChengLogic::C_EnterWatchRoom(Guid roomGuid, RoomForTeamType roomForTeamType) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-C_EnterWatchRoom-allRoomSet is null");
        co_return false;
    }
    const Ref<EnterWatchRoomData> reply = co_await SendAsync(IDiXiaChengService::EnterRoom, roomGuid);
    if (!reply) {
        LogError("EnterRoom data is null:RoomGuid:{0};", roomGuid);
        co_return false;
    }
    Log("{0}", reply->state);
    switch (reply->state) {
    case EnterWatchRoomAlert::Allow: {
        // The server's count and penalty time replace the local ones first; StartEnterWatchRoom
        // further down counts on from them.
        punishEnterRoomSecond = reply->punishSecond;
        EnterWatchRoomCount = reply->EnterRoomCount;
        if (!reply->heros)
            LogError("slot is null;RoomGuid:{0}", roomGuid);
        // The reply carries only the seat, so the player's record is put together here from the
        // local base info.
        const Ref<PlayerRoomData> self = New<PlayerRoomData>();
        self->plyInfo = baseInfo();
        self->state = eState::Enter;
        self->PosInRoom = reply->PosInRoom;
        allRoomsSet->EnterRoom(roomGuid, self);
        const Ref<RoomData> room = allRoomsSet->GetRoomByID(roomGuid);
        if (!room) {
            LogError("room is null.id:{0}", roomGuid);
            co_return false;
        }
        // The room's slots are those of the answer; one without slots leaves the room with none.
        allRoomsSet->SetHerosInRoom(roomGuid, reply->heros.value_or(List<RoomData::Slot>{}));
        // Set before the wait below, so that code running while the window opens already finds the
        // new room.
        EditRoomID = roomGuid;
        TeamRoomType = roomForTeamType;
        co_await OpenRoomEditor(room, reply->PosInRoom);
        // The main window closes only after the editor has finished opening.
        if (const Ref<UIMgr> ui = UIMgr::singleton())
            ui->Close(DiXiaChengMainName);
        // Only system rooms count toward the entry penalty; created rooms can be entered freely.
        if (!room->isCreateRoom())
            StartEnterWatchRoom();
        co_return true;
    }
    case EnterWatchRoomAlert::InOtherRoom:
        ShowTip(InOtherRoomTip);
        break;
    case EnterWatchRoomAlert::RoomDestroy:
        ShowTip(RoomDestroyedTip);
        break;
    case EnterWatchRoomAlert::RoomFill:
        ShowTip(RoomFullTip);
        break;
    case EnterWatchRoomAlert::Punish:
        // Stored before the window is opened, so that the values are up to date by then.
        punishEnterRoomSecond = reply->punishSecond;
        EnterWatchRoomCount = reply->EnterRoomCount;
        UIMgr::singleton()->OpenAsync(EnterRoomPunishName);
        break;
    case EnterWatchRoomAlert::ChallengeCountNotEnough:
        ShowTip(NoChallengesTip);
        LogError("EnterWatchState.ChallengeCountError");
        break;
    case EnterWatchRoomAlert::ChallengeTeamNotEnough:
        ShowTip(TeamLimitTip, OnHookLimit());
        LogError("EnterWatchState.ChallengeTeamError");
        break;
    default:
        break;
    }
    co_return false;
}

// Builds the editor's data from the room's slots and members, then waits for the window to open.
// The slots must already be filled, since they are read right here.
Task<> DiXiaChengLogic::OpenRoomEditor(Ref<RoomData> room, int posInRoom) {
    team::HeroBattleDataExts team;
    // Empty slots are added as null rather than skipped, so the index in the team always equals
    // the slot in the room.
    for (int i = 0; i < Values::MaxCardInRoom; ++i)
        team.Add(room->heroes.HasIndex(i) ? room->heroes[i].hero : nullptr);
    const Ref<hero::IHeroLogic> heroes = heroLogic.Lock();
    const Ref<team::SpecilaTeamData> special =
        New<team::SpecilaTeamData>(team, posInRoom, heroes ? heroes->GetMyHeros() : List<Ref<hero::IHero>>{},
                                   Action<const team::HeroBattleDataExts&>{}, GetCanNotBattleHeros(Guid()));
    special->playerNames = {"", "", ""};
    // Names are placed by seat, not by order of arrival: with players in seats 0 and 2, entry 1
    // keeps its initial value. The range check keeps a bad seat number from writing outside the
    // list.
    for (const Ref<PlayerRoomData>& player : room->players)
        if (player && player->plyInfo && player->PosInRoom >= 0 && player->PosInRoom < Values::MaxPlayerCountInRoom)
            special->playerNames[player->PosInRoom] = player->plyInfo->name.str();
    const Ref<team::TeamEditorWindowData> data = New<team::TeamEditorWindowData>();
    data->teamType = team::TeamMapType::Special;
    data->specialTeamData = special;
    // Locks every slot outside the player's own row, so that teammates' heroes can be seen but not
    // moved.
    for (int s = 0; s < Values::MaxCardInRoom; ++s)
        if (team::TeamRegularManager::GetTeamRowByPos(s) != posInRoom)
            data->LockPosList.Add(s);
    co_await UIMgr::singleton()->OpenAsync(RoomMainUIName, data);
}

// Counts an entry into a system room and restarts the timer that forgets the count. Runs only
// while the penalty time is -1, its value for no penalty.
void DiXiaChengLogic::StartEnterWatchRoom() {
    if (punishEnterRoomSecond != -1)
        return;
    const Values& values = Values::Get();
    // Incremented first, so the test includes the present entry: after two earlier ones, 3 is
    // compared with the limit. The penalty is stored as the second at which it ends.
    if (EntryPunishes(++EnterWatchRoomCount, values.ExitWatchRoomCountLimit))
        punishEnterRoomSecond = Now() + values.PunishEnterWatchRoomTimes;
    // The old timer is dropped, so the count is forgotten only after ExitWatchRoomLimitTime has
    // gone by without another counted entry.
    if (EnterWatchRoomTimeout) {
        EnterWatchRoomTimeout->Cancle();
        timeoutHandles.Remove(EnterWatchRoomTimeout);
        EnterWatchRoomTimeout = nullptr;
    }
    const Ref<TimeMgr> time = TimeMgr::singleton();
    if (!time)
        return;
    EnterWatchRoomTimeout = time->AddOnceEvent(values.ExitWatchRoomLimitTime, Bind(this, [this] {
                                                   // The handle has to be removed from the list before
                                                   // it is nulled, as the list finds it by that very
                                                   // value.
                                                   timeoutHandles.Remove(EnterWatchRoomTimeout);
                                                   EnterWatchRoomTimeout = nullptr;
                                                   EnterWatchRoomCount = 0;
                                               }));
    timeoutHandles.Add(EnterWatchRoomTimeout);
}

void DiXiaChengLogic::ClearEnterRoomTimeout() {
    // The pending timer still fires; it only sets the count to 0 again.
    EnterWatchRoomTimeout = nullptr;
    timeoutHandles.Clear();
    EnterWatchRoomCount = 0;
    // Ends a penalty as of now. C_EnterWatchRoom stores the server's value before
    // StartEnterWatchRoom tests for -1, so this time does not outlast the next admitted entry.
    punishEnterRoomSecond = Now();
}

// Tries the watched rooms in list order and stops at the first that admits the player. Refusals on
// the way may show their own tips from C_EnterWatchRoom; the closing tip appears only when no room
// was left.
Task<> DiXiaChengLogic::MatchRandom() {
    if (!watchRoomsSet || watchRoomsSet->WatchRooms.IsEmpty() || !watchRoomsSet->WatchRooms.First()) {
        LogError("matchRoom Error");
        co_return;
    }
    // Goes by index and reads the count anew on each turn, because the list can change while an
    // entry is awaited. An iterator held across that wait could become invalid.
    for (int i = 0; i < watchRoomsSet->WatchRooms.Count(); ++i) {
        const Ref<RoomData> room = watchRoomsSet->WatchRooms[i];
        if (room && co_await C_EnterWatchRoom(room->netGuid.guid, RoomForTeamType::MatchRoom))
            co_return;
    }
    ShowTip(NoRoomMatchedTip);
}

// Asks the app the player belongs to. The optional tells a missing answer apart from a state that
// did arrive.
Task<std::optional<PlayerInfoState>> DiXiaChengLogic::GetPlayerInfo(ObjectNetGuid plyNetID) {
    co_return co_await ToApp(plyNetID.app_id)
        .SendAsync(IGameServerForPublic::FindOrLoadPlayerState, plyNetID.guid)
        .Reply();
}

// Gathers friends and guild members and fetches their states. Returns nullopt if there is nobody
// to ask, and an empty list if nobody's state arrived.
Task<std::optional<List<PlayerInfoState>>> DiXiaChengLogic::GetInvitePlayer() {
    List<ObjectNetGuid> ids;
    for (const Ref<friends::FriendData>& mate : GetPlayerLogic<friends::IFriendLogic>()->friendList())
        if (mate)
            ids.Add(ObjectNetGuid::make(mate->appID, mate->guid));
    // The guild list can hold the player and also friends already collected; both are left out, so
    // nobody is asked or listed twice.
    for (const Ref<guild::UnionMember>& member : GetPlayerLogic<guild::IUnionClientLogic>()->GetUnionMemberList())
        if (member && !(member->plyNetID == netID()) && !ids.Contains(member->plyNetID))
            ids.Add(member->plyNetID);
    if (ids.IsEmpty())
        co_return std::nullopt;
    List<Task<std::optional<PlayerInfoState>>> queries;
    // All requests are started before the first answer is awaited, so the total wait is roughly
    // that of the slowest one and not the sum.
    for (const ObjectNetGuid& id : ids)
        queries.Add(GetPlayerInfo(id));
    // A player whose state did not come has no row; a state that came is listed as the server gave it.
    List<PlayerInfoState> players;
    for (Task<std::optional<PlayerInfoState>>& query : queries)
        if (const std::optional<PlayerInfoState> state = co_await std::move(query))
            players.Add(*state);
    // Puts online players first. Two players with the same status compare as equal, which a sort
    // predicate requires.
    players.Sort([](const PlayerInfoState& a, const PlayerInfoState& b) { return a.isOnLine && !b.isOnLine; });
    co_return players;
}

// Treats no candidates and no answers alike: both show the tip and give nullopt, so a returned
// list has at least one player.
Task<std::optional<List<PlayerInfoState>>> DiXiaChengLogic::RefreshInviteUI() {
    std::optional<List<PlayerInfoState>> players = co_await GetInvitePlayer();
    if (!players || players->IsEmpty()) {
        ShowTip(NobodyToInviteTip);
        co_return std::nullopt;
    }
    co_return players;
}

// Invites into MyRoom, the room this player created, not into whichever room the editor shows.
void DiXiaChengLogic::InviteFriend(const PlayerInfoState& player) {
    if (MyRoom.IsEmpty()) {
        LogError("MyRoom is null;ME:{0}", guid());
        return;
    }
    // This status dates from when the list was fetched. Someone who has gone offline since is
    // caught by the server's OffLine answer in SendInvitation.
    if (!player.isOnLine) {
        ShowTip(ClientText(OfflineFriendText));
        return;
    }
    SendInvitation(MyRoom, player.netID());
}

// Sends the invitation and shows the inviter how it went. A state without a case here shows
// nothing.
Task<> DiXiaChengLogic::SendInvitation(Guid room, ObjectNetGuid mate) {
    const Ref<RoomInviteData> reply = co_await SendAsync(IDiXiaChengService::InviteFriend, room, mate);
    if (!reply) {
        LogError("Invite Data is null:ME:{0};friend:{1}", guid(), mate);
        co_return;
    }
    {
        switch (reply->state) {
        case InvitedPlayerState::Allow:
            ShowTip(InvitedAllowTip);
            break;
        case InvitedPlayerState::InRoom:
            ShowTip(FriendInRoomTip);
            break;
        case InvitedPlayerState::OffLine:
            ShowTip(FriendOfflineTip);
            break;
        case InvitedPlayerState::FriendLevelLimit:
            ShowTip(FriendLevelTip);
            break;
        case InvitedPlayerState::FriendChallengeCountNotEnough:
            ShowTip(FriendChallengesTip);
            break;
        case InvitedPlayerState::FriendTeamNotEnough:
            ShowTip(FriendTeamsTip);
            break;
        case InvitedPlayerState::FriendSystemNoOpen:
            ShowTip(FriendSystemTip);
            break;
        default:
            break;
        }
    }
}

// Receives an invitation and decides whether and when to show it. Incomplete ids and senders on
// the black list end it with a log line only, so the inviter gets no refusal from here.
void DiXiaChengLogic::Invited(ObjectNetGuid roomNetID, ObjectNetGuid ownerGuid, std::string OwnerName, int stageID,
                              int second) {
    if (roomNetID.guid.IsEmpty() || ownerGuid.guid.IsEmpty()) {
        LogError("Be Invited Error:room:{0};owner:{1};ownerName:{2};stageid:{3}", roomNetID, ownerGuid, OwnerName,
                 stageID);
        return;
    }
    if (GetPlayerLogic<friends::IFriendLogic>()->IsInMyBlackList(ownerGuid.guid)) {
        Log("Be Invited:room:{0};owner:{1};ownerName:{2};stageid:{3}, ouwner is in my black list", roomNetID, ownerGuid,
            OwnerName, stageID);
        return;
    }
    // During a battle the question is put off. The values are captured as copies because the
    // parameters are gone by then, and second goes along so that ShowInvitation can still drop an
    // invitation that grew too old in the meantime.
    if (SceneMgr::IsIn(SceneMgr::SceneType::BattleScene)) {
        Log("Invited scene SceneMgr.SceneType.BattleScene");
        // Shown once the next scene has loaded.
        replay::BattleRoundTrip::AfterBattle(GetPlayerLogic<replay::IBattleClientLogic>(), this,
                                             Bind(this, [this, roomNetID, ownerGuid, OwnerName, stageID, second] {
                                                 ShowInvitation(roomNetID, ownerGuid, OwnerName, stageID, second);
                                             }));
        return;
    }
    Log("Invited scene SceneMgr.SceneType.MainScene");
    ShowInvitation(roomNetID, ownerGuid, std::move(OwnerName), stageID, second);
}

void DiXiaChengLogic::ShowInvitation(ObjectNetGuid roomNetID, ObjectNetGuid ownerGuid, std::string OwnerName,
                                     int stageID, int second) {
    // An invitation from second 1000 with a timeout of 30 is still shown at 1030 and dropped from
    // 1031 on.
    if (second + Values::Get().MsgReceiveTimeout < Now())
        return;
    AskInvitation(roomNetID, ownerGuid, std::move(OwnerName), stageID);
}

Task<> DiXiaChengLogic::AskInvitation(ObjectNetGuid roomNetID, ObjectNetGuid ownerGuid, std::string OwnerName,
                                      int stageID) {
    // The stage row is needed only for the name in the box; an unknown stage still brings up the
    // question.
    const Ref<offstage_s_ITEM> stage = OffStage_sTable::Find(stageID);
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(
        InvitationBox, true, OwnerName, stage ? stage->Stage : std::string());
    // Without a box there was no answer, so neither an acceptance nor a refusal is sent.
    if (!box) {
        Log("Be Invited:room:{0};owner:{1}, no invitation box", roomNetID, ownerGuid);
        co_return;
    }
    if (co_await box->Answer())
        co_await ConfirmInvite(roomNetID, ownerGuid.guid, stageID);
    else
        RefuseInvite(roomNetID, ownerGuid);
}

// Leaves the current room, accepts the invitation and opens the room that comes with the reply.
Task<> DiXiaChengLogic::ConfirmInvite(ObjectNetGuid roomNetID, Guid ownner, int resID) {
    // Checked before anything is given up, so a stage already on hook leaves the player in the
    // present room.
    if (challengeRoomsSet && challengeRoomsSet->isStageOnHook(resID)) {
        ShowTip(StageOnHookTip);
        co_return;
    }
    // The exit comes before the request and is also sent to the server. If the invitation then
    // fails, the player has already left the old room.
    if (!EditRoomID.IsEmpty())
        C_ExitRoom(EditRoomID, true);
    const Ref<EnterInviteRoomData> reply = co_await SendAsync(IDiXiaChengService::AcceptAndEnterInviteRoom, roomNetID);
    if (!reply) {
        ShowTip(InvitedRoomGoneTip);
        Log("ConfirmInvite ths room is destroyed");
        co_return;
    }
    switch (reply->state) {
    case EnterWatchRoomAlert::InOtherRoom:
        ShowTip(InvitedInOtherRoomTip);
        co_return;
    case EnterWatchRoomAlert::RoomDestroy:
        ShowTip(InvitedRoomGoneTip);
        co_return;
    case EnterWatchRoomAlert::RoomFill:
        ShowTip(InvitedRoomFullTip);
        co_return;
    case EnterWatchRoomAlert::ChallengeCountNotEnough:
        ShowTip(NoChallengesTip);
        co_return;
    case EnterWatchRoomAlert::ChallengeTeamNotEnough:
        ShowTip(InvitedTeamsTip);
        co_return;
    // Closes the windows without a tip; the other refusals show a tip and leave the windows open.
    case EnterWatchRoomAlert::Punish:
        UIMgr::singleton()->CloseAllExpectMainUI();
        co_return;
    default:
        break;
    }
    UIMgr::singleton()->CloseAllExpectMainUI();
    // The windows are already closed here, so a reply without a room leaves the player at the main
    // UI.
    if (!reply->room)
        co_return;
    EnsureSets();
    // The room may already be known from the watch list; the copy in the reply takes its place.
    allRoomsSet->AddOrReplaceRoom(reply->room);
    EditRoomID = reply->room->netGuid.guid;
    TeamRoomType = RoomForTeamType::CreateRoom;
    // Raised before the player's seat is looked up, so listeners hear of the acceptance even if no
    // editor opens.
    AcceptInvite.Raise();
    const Ref<PlayerRoomData> self = allRoomsSet->GetPlayer(EditRoomID, guid());
    if (!self)
        co_return;
    // Has to run before OpenRoomEditor, which copies the heroes out of the room's slots.
    RefreshHeros(*reply->room, netID(), heroLogic.Lock());
    co_await OpenRoomEditor(reply->room, self->PosInRoom);
}

// The room is sent as a bare guid, the owner as a full net id.
void DiXiaChengLogic::RefuseInvite(ObjectNetGuid roomNetID, ObjectNetGuid ownerGuid) {
    SendR(IDiXiaChengService::RefuseFriendInvited, roomNetID.guid, ownerGuid);
}

// Runs on the inviter's side and shows the name of the one who declined; the guid is not used.
void DiXiaChengLogic::BeRefuseInvite(Guid, std::string name) {
    ShowTip(RefusedTip, name);
}

// Does nothing while no challenge rooms have been set up.
void DiXiaChengLogic::ReadyChallengeBoss(Guid roomGuid) {
    if (challengeRoomsSet)
        challengeRoomsSet->ReadyChallengeBoss(roomGuid);
}

Task<Ref<EnterOffstageInfo>> DiXiaChengLogic::RequestGetEnterOffstageInfo() {
    co_return co_await SendR(IDiXiaChengService::RequestGetEnterOffstageInfo);
}

} // namespace game::dungeon
