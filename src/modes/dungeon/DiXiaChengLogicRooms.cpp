/*
 * Carries out what the player does inside a dungeon room: creating it, preparing or starting,
 * withdrawing, arranging heroes, leaving and kicking. The methods look the room up in allRoomsSet,
 * check the step on the client with a tip or a log line on failure, and only then send a request.
 * GetGoToBattleState decides whether a start or preparation is allowed and C_Apply acts on its
 * verdict, while FindMyPlace gives the hero methods the room and the player's seat. EditRoomID
 * names the room open in the editor and MyRoom the one this player created, so leaving has to
 * clear them.
 */
#include "battle/team/api/TeamSlots.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "records/dungeon/Remote.h"
#include "records/hero/DBHero.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::dungeon {
namespace {

constexpr int BattleValueLowTip = 306;
constexpr int TeamLimitTip = 322;
constexpr int HeroesMissingTip = 323;
constexpr int LeaveWarningTip = 324;
constexpr int PlayersNotReadyTip = 326;
// The two Prepare ids serve members of a created room and players in a system room; 306 and 323
// are the counterparts for the owner of a created room.
constexpr int PrepareHeroesMissingTip = 338;
constexpr int PrepareBattleValueLowTip = 339;
constexpr int AlreadyPreparedTip = 340;
constexpr int OwnerCannotCancelTip = 341;
constexpr int NotPreparedTip = 342;
constexpr int SystemRoomCancelTip = 343;
constexpr int PreparedCannotPlaceTip = 344;

// Slots count from 0, so MaxCardInRoom itself is already out of range.
bool InRange(int pos) {
    return pos >= 0 && pos < Values::MaxCardInRoom;
}

} // namespace

// Runs its checks in a fixed order and returns the first one that fails, without sending anything
// or showing a tip. Fail_UnkownError stands for several causes, which only the log tells apart.
EGoToBattleState DiXiaChengLogic::GetGoToBattleState(Guid roomGuid) const {
    if (!allRoomsSet) {
        LogTemp("GetGoToBattleState allRoomsSet is null");
        return EGoToBattleState::Fail_UnkownError;
    }
    const Ref<RoomData> room = allRoomsSet->GetRoomByID(roomGuid);
    if (!room) {
        LogTemp("GetGoToBattleState room is null");
        return EGoToBattleState::Fail_UnkownError;
    }
    if (!challengeRoomsSet) {
        LogTemp("GetGoToBattleState challengeRoomsSet is null");
        return EGoToBattleState::Fail_UnkownError;
    }
    if (OnHookFull(challengeRoomsSet->GetChallengeRoomCount(), OnHookLimit())) {
        LogTemp("GetGoToBattleState AllChallengeRooms Count >= MaxChallengeTeamCount");
        return EGoToBattleState::Fail_UnkownError;
    }
    if (challengeRoomsSet->isStageOnHook(room->tid)) {
        LogTemp("GetGoToBattleState isStageOnHook {0}", room->tid);
        return EGoToBattleState::Fail_UnkownError;
    }
    if (!HasChallengesLeft(leftChallengeCount())) {
        LogTemp("GetGoToBattleState leftChallengeCount count <= 0");
        return EGoToBattleState::Fail_UnkownError;
    }
    // Stage, battle value and hero count are read for EditRoomID, the room open in the editor,
    // while the room's kind, owner and members come from roomGuid.
    const int stage = allRoomsSet->GetStageIDByRoom(EditRoomID);
    if (stage == -1) {
        LogTemp("GetGoToBattleState stage id is -1");
        return EGoToBattleState::Fail_UnkownError;
    }
    const Ref<offstage_ITEM> row = OffStageTable::Find(stage);
    if (!row) {
        LogTemp("GetGoToBattleState stage config is null");
        return EGoToBattleState::Fail_UnkownError;
    }
    const int64_t value = allRoomsSet->GetBattleValueForPlayerInRoom(EditRoomID, guid(), netID(), heroLogic.Lock());
    // A value of -1 never counts as enough, whatever minimum the stage has. Otherwise reaching the
    // minimum suffices: 5000 against a minimum of 5000 passes, 4999 does not.
    const bool valueEnough = value != -1 && value >= row->MinBattleValue;
    // The count must match exactly; a partly filled lane is reported as missing heroes, and that
    // is tested before the battle value.
    const bool laneFull = allRoomsSet->GetMyHerosCount(EditRoomID) == Values::OnePlayerMaxHeroCount;
    if (room->isCreateRoom()) {
        LogTemp("GetGoToBattleState this is create room");
        if (room->owner == guid()) {
            LogTemp("GetGoToBattleState i am room owner");
            if (!laneFull)
                return EGoToBattleState::Battle_HeroNotEnough;
            if (!valueEnough)
                return EGoToBattleState::Battle_BattleValueNotEnough;
            // EnoughReadied receives the full player limit, while the log shows one fewer as the
            // need: a limit of 3 is logged as 2.
            const int players = Values::Get().CreateRoomStartOnHookPlayerCountLimit;
            LogTemp("GetGoToBattleState room.applyCount：{0}, need count:{1}", room->applyCount(), players - 1);
            return EnoughReadied(room->applyCount(), players) ? EGoToBattleState::Battle_OK
                                                              : EGoToBattleState::Battle_HavePlayerNotPrepare;
        }
        LogTemp("GetGoToBattleState i am room member");
        const Ref<PlayerRoomData> self = allRoomsSet->GetPlayer(roomGuid, guid());
        if (!self)
            return EGoToBattleState::Fail_UnkownError;
        // Tested before lane and battle value, so a member who has prepared gets this answer even
        // if the heroes would no longer pass.
        if (self->state == eState::Confirm)
            return EGoToBattleState::Cancel_AlreadyPrepare;
        if (!laneFull)
            return EGoToBattleState::Prepare_HeroNotEnough;
        if (!valueEnough)
            return EGoToBattleState::Prepare_BattleValueNotEnough;
        return EGoToBattleState::Prepare_OK;
    }
    LogTemp("GetGoToBattleState this is system room");
    // A system room has no owner role and waits for nobody: shortages use the Prepare results, so
    // C_Apply shows those tips, but success is Battle_OK at once.
    if (!laneFull)
        return EGoToBattleState::Prepare_HeroNotEnough;
    if (!valueEnough)
        return EGoToBattleState::Prepare_BattleValueNotEnough;
    return EGoToBattleState::Battle_OK;
}

// Creates a room for the current stage and enters it straight away.
Task<> DiXiaChengLogic::C_CreateRoom() {
    // Copied before the wait, so that the log names the stage that was requested even if
    // NowStageID changes meanwhile.
    const int stage = NowStageID;
    const Ref<RoomData> room = co_await SendAsync(IDiXiaChengService::CreateRoom, stage);
    if (!room || room->netGuid.guid.IsEmpty()) {
        LogError("Create room Error;Stage:{0}", stage);
        co_return;
    }
    // The room has to be in allRoomsSet before entering: C_EnterWatchRoom gives up when the set is
    // null or the room cannot be found in it.
    EnsureSets();
    allRoomsSet->AddRoom(room);
    co_await C_EnterWatchRoom(room->netGuid.guid, RoomForTeamType::CreateRoom);
    // Set once the entry has run its course; KickOutPeople and InviteFriend work on this room and
    // do nothing but log while it is empty.
    MyRoom = room->netGuid.guid;
}

// Serves both starting and preparing. The client's verdict only filters; the server's applyState
// decides which change is made to the local room.
Task<> DiXiaChengLogic::C_Apply(Guid roomGuid) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-C_Apply-allRoomsSet is null");
        co_return;
    }
    const Ref<RoomData> room = allRoomsSet->GetRoomByID(roomGuid);
    if (!room) {
        LogError("not find room:{0}", roomGuid);
        co_return;
    }
    if (!challengeRoomsSet) {
        LogError("challengeRoomsSet is null");
        co_return;
    }
    const int limit = OnHookLimit();
    // GetGoToBattleState tests this too, but folds it into Fail_UnkownError, which has no tip.
    // Testing it here first lets the player see the limit.
    if (OnHookFull(challengeRoomsSet->GetChallengeRoomCount(), limit)) {
        LogTemp("C_Apply, roomGuid{0}", roomGuid);
        ShowTip(TeamLimitTip, limit);
        co_return;
    }
    const EGoToBattleState state = GetGoToBattleState(roomGuid);
    switch (state) {
    case EGoToBattleState::Battle_BattleValueNotEnough:
        ShowTip(BattleValueLowTip);
        break;
    case EGoToBattleState::Battle_HeroNotEnough:
        ShowTip(HeroesMissingTip, Values::OnePlayerMaxHeroCount);
        break;
    case EGoToBattleState::Battle_HavePlayerNotPrepare:
        ShowTip(PlayersNotReadyTip, Values::Get().CreateRoomStartOnHookPlayerCountLimit);
        break;
    case EGoToBattleState::Prepare_HeroNotEnough:
        ShowTip(PrepareHeroesMissingTip, Values::OnePlayerMaxHeroCount);
        break;
    case EGoToBattleState::Prepare_BattleValueNotEnough:
        ShowTip(PrepareBattleValueLowTip);
        break;
    case EGoToBattleState::Cancel_AlreadyPrepare:
        ShowTip(AlreadyPreparedTip);
        break;
    // Reached by the two OK results, which go on below, and by Fail_UnkownError, which ends the
    // call without a tip.
    default:
        break;
    }
    LogTemp("C_Apply goToBattleState {0}", state);
    if (state != EGoToBattleState::Battle_OK && state != EGoToBattleState::Prepare_OK)
        co_return;
    const Ref<ApplyResult> result = co_await SendAsync(IDiXiaChengService::Applay, room->netGuid);
    // No record at all changes nothing, as a refusal does.
    if (!result || !result->result)
        co_return;
    // Only an accepted request wipes the count of room entries; a refusal has returned above and
    // leaves it running.
    ClearEnterRoomTimeout();
    if (result->applyState == eState::Apply)
        allRoomsSet->Apply(roomGuid, guid(), 0);
    else if (result->applyState == eState::Confirm)
        allRoomsSet->Confirm(roomGuid, guid());
    // After applying in a system room the editor is closed. Passing false keeps C_ExitRoom from
    // sending an exit for a room just applied to. EditRoomID is read after the wait because the
    // player may have left the editor in the meantime.
    if (!room->isCreateRoom() && !EditRoomID.IsEmpty())
        C_ExitRoom(EditRoomID, false);
}

// Withdraws a preparation. Only a member of a created room who is in state Confirm gets as far as
// the request; system rooms, owners and unprepared members are turned away with a tip. The reply
// is not read and the local state is not changed here.
Task<> DiXiaChengLogic::C_CancelApply(Guid roomGuid) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-C_CancelApply-allRoomsSet is null");
        co_return;
    }
    const Ref<RoomData> room = allRoomsSet->GetRoomByID(roomGuid);
    if (!room) {
        LogError("C_CancelApply not find room:{0}", roomGuid);
        co_return;
    }
    if (!room->isCreateRoom()) {
        ShowTip(SystemRoomCancelTip);
        co_return;
    }
    if (room->owner == guid()) {
        ShowTip(OwnerCannotCancelTip);
        co_return;
    }
    const Ref<PlayerRoomData> self = allRoomsSet->GetPlayer(roomGuid, guid());
    if (!self) {
        LogError("C_CancelApply self ply not find room:{0}", roomGuid);
        co_return;
    }
    if (self->state != eState::Confirm) {
        ShowTip(NotPreparedTip);
        co_return;
    }
    co_await SendAsync(IDiXiaChengService::CancelApply, room->netGuid);
}

// Returns the player's own record and hands the room back through the reference. A non-null result
// guarantees that allRoomsSet and room are non-null too, so callers test only the result. Room may
// be set although the result is null, when the player is not among its members.
Ref<PlayerRoomData> DiXiaChengLogic::FindMyPlace(Guid roomGuid, Ref<RoomData>& room) const {
    room = allRoomsSet ? allRoomsSet->GetRoomByID(roomGuid) : nullptr;
    if (!room) {
        LogError("allRoomsSet not have the room:{0}", roomGuid);
        return nullptr;
    }
    const Ref<PlayerRoomData> self = allRoomsSet->GetPlayer(roomGuid, guid());
    if (!self)
        LogError("I am not in the room:{0}", roomGuid);
    return self;
}

// Places a hero in two rounds of checks, first on slot and hero alone, then on the player's seat
// and state. The local room changes only after the server has agreed. Returns whether the server
// accepted.
Task<bool> DiXiaChengLogic::C_AddHero(Guid roomGuid, Guid heroGuid, int pos) {
    if (roomGuid.IsEmpty()) {
        LogError("the roomid is empty -- addHero---RoomGuid:{0};heroGuid:{1};pos:{2}", roomGuid, heroGuid, pos);
        co_return false;
    }
    if (heroGuid.IsEmpty()) {
        LogError("the heroGuid is empty -- addHero--RoomGuid:{0};heroGuid:{1};pos:{2}", roomGuid, heroGuid, pos);
        co_return false;
    }
    // Without challengeRoomsSet the hero counts as free, and the decision is left to the server.
    const bool onHook = challengeRoomsSet && challengeRoomsSet->IsHeroInChallenge(heroGuid, Guid());
    // The slot and the hero are asked before the room: a placing they refuse needs no room.
    switch (RefusalOf(HeroPlacing{.pos = pos, .seat = pos % RoomPlayers, .onHookElsewhere = onHook})) {
    case PlaceRefusal::OutOfRange:
        LogError("pos is not ok;pos:{0}---addHero--RoomGuid:{1};heroGuid:{2};pos:{3}", pos, roomGuid, heroGuid, pos);
        co_return false;
    case PlaceRefusal::OnHook:
        LogError("the hero is in challenge---addHero--RoomGuid:{0};heroGuid:{1};pos:{2}", roomGuid, heroGuid, pos);
        co_return false;
    default:
        break;
    }
    Ref<RoomData> room;
    const Ref<PlayerRoomData> self = FindMyPlace(roomGuid, room);
    if (!self)
        co_return false;
    // Second round, now with the true seat and state. A prepared player may not place heroes and
    // gets a tip; whatever else is refused here is only logged.
    switch (RefusalOf(HeroPlacing{.pos = pos, .seat = self->PosInRoom, .confirmed = self->state == eState::Confirm})) {
    case PlaceRefusal::None:
        break;
    case PlaceRefusal::Confirmed:
        LogError("C_AddHero player already prepare:{0}", roomGuid);
        ShowTip(PreparedCannotPlaceTip);
        co_return false;
    default:
        LogError("the hero is not in my row;hero:{0},myRow:{1}", heroGuid, self->PosInRoom);
        co_return false;
    }
    const Ref<AddHeroData> reply = co_await SendAsync(IDiXiaChengService::AddHero, room->netGuid, heroGuid, pos);
    if (!reply)
        co_return false;
    // Both the acceptance and the battle hero are needed to fill the slot. If the hero is absent,
    // the method still returns true but the local room stays as it was.
    if (reply->isScuss && reply->battleHero) {
        const Ref<hero::IHeroLogic> heroes = heroLogic.Lock();
        // A hero missing from the player's own list is merely logged; the slot is filled from the
        // server's battleHero, not from that list.
        if (!heroes || !heroes->GetHero(heroGuid))
            LogError("DiXiaChengLogic-C_AddHero-IHero:hero is null--RoomGuid:{0};heroGuid:{1};pos:{2}", roomGuid,
                     heroGuid, pos);
        allRoomsSet->AddHero(roomGuid, netID(), reply->battleHero, pos);
        PlayerConfirmTeam.Raise();
    }
    co_return reply->isScuss;
}

// Moves a hero between two slots, both of which must lie in the player's own lane. The local room
// follows only after the server confirms, so a refused move leaves it untouched.
Task<bool> DiXiaChengLogic::C_ChangeCardPos(Guid roomGuid, int from_pos, int to_pos) {
    if (!InRange(from_pos) || !InRange(to_pos)) {
        LogError("pos Error，from_pos:{0};to_pos:{1}", from_pos, to_pos);
        co_return false;
    }
    Ref<RoomData> room;
    const Ref<PlayerRoomData> self = FindMyPlace(roomGuid, room);
    if (!self)
        co_return false;
    if (!InOwnLane(from_pos, self->PosInRoom) || !InOwnLane(to_pos, self->PosInRoom)) {
        LogError("the two pos is not all belong to me;myRow:{0},fromPos:{1},to_Pos:{2};room:{3}", self->PosInRoom,
                 from_pos, to_pos, roomGuid);
        co_return false;
    }
    // Goes to the app named in the room's net id, whereas placing a hero goes through
    // IDiXiaChengService.
    const bool moved =
        co_await ToApp(room->netGuid.app_id).SendAsync(IRoomCenter::ChangeCardPos, roomGuid, from_pos, to_pos);
    if (!moved) {
        LogError("C_ChangeCardPos-change pos Error:RoomGuid:{0};fromPos:{1};toPos:{2}", roomGuid, from_pos, to_pos);
        co_return false;
    }
    allRoomsSet->ChangeHeroPos(roomGuid, from_pos, to_pos);
    co_return true;
}

// Unlike a move, a removal does not wait: the message goes out and the slot is cleared locally at
// once.
void DiXiaChengLogic::C_RemoveHero(Guid roomGuid, int pos) {
    Ref<RoomData> room;
    const Ref<PlayerRoomData> self = FindMyPlace(roomGuid, room);
    if (!self)
        return;
    if (!InOwnLane(pos, self->PosInRoom)) {
        LogError("the hero is not in my row;heroPos:{0},myRow:{1}", pos, self->PosInRoom);
        return;
    }
    ToApp(room->netGuid.app_id).SendR(IRoomCenter::RemoveCard, roomGuid, pos);
    allRoomsSet->RemoveHero(roomGuid, pos);
}

// Leaves the room on the client and, if isSend is true, on the server. C_Apply passes false;
// ConfirmInvite passes true before switching rooms.
void DiXiaChengLogic::C_ExitRoom(Guid roomGuid, bool isSend) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-Client-ExitRoom-allRoomsSet is null");
        return;
    }
    // Fetched before ExitRoom, so that owner and net id remain readable below whatever that call
    // does to the set.
    const Ref<RoomData> room = allRoomsSet->GetRoomByID(roomGuid);
    allRoomsSet->ExitRoom(roomGuid, guid());
    // Cleared ahead of the null check, so the editor is closed and forgotten even for a room that
    // is no longer known.
    EditRoomID = Guid();
    if (const Ref<UIMgr> ui = UIMgr::singleton()) {
        ui->Close(RoomMainUIName);
        ui->OpenAsync(DiXiaChengMainName);
    }
    // Without the room there is no net id to send, so only the stage view is told.
    if (!room) {
        LogTemp("room is null EnterStage?.Invoke");
        EnterStage.Raise(NowStageID);
        return;
    }
    // A member leaving someone else's created room does not raise EnterStage; leaving a system
    // room or one's own room does.
    if (room->isCreateRoom() && room->owner != guid()) {
        LogTemp("room.owner != Guid.Empty && room.owner != guid");
    } else {
        LogTemp("room.owner != Guid.Empty's else EnterStage?.Invoke");
        EnterStage.Raise(NowStageID);
    }
    if (!isSend)
        return;
    // The comparison is for equality, so the warning appears at exactly that count and not at
    // higher ones.
    if (EnterWatchRoomCount == Values::Get().ExitRoomWaringCountLimit)
        ShowTip(LeaveWarningTip);
    SendR(IDiXiaChengService::ExitRoom, room->netGuid);
    // Reached only when the exit was sent, so a purely local exit keeps MyRoom.
    if (roomGuid == MyRoom)
        MyRoom = Guid();
}

// Works on MyRoom only. MaySendOut is told whether this player owns the room and whether the
// target is the player; the request then runs on without being waited for.
void DiXiaChengLogic::KickOutPeople(ObjectNetGuid plyGuid) {
    if (MyRoom.IsEmpty()) {
        LogError("MyRoom is null");
        return;
    }
    const Ref<RoomData> room = allRoomsSet ? allRoomsSet->GetRoomByID(MyRoom) : nullptr;
    if (!room || !MaySendOut(room->owner == guid(), plyGuid.guid == guid()))
        return;
    SendKickout(MyRoom, plyGuid);
}

// Reports a failure to the log only; the local room is not altered here.
Task<> DiXiaChengLogic::SendKickout(Guid room, ObjectNetGuid member) {
    const bool kicked = co_await ToApp(centerServer).SendR(IRoomCenter::Kickout, room, member);
    if (!kicked)
        LogError("Kick out someOne Error: someOne:{0}", member);
}

} // namespace game::dungeon
