/*
 * Shows one joinable room as a row with its number, battle value and player heads. The row keeps
 * only the room's guid and looks the rest up in the logic's room set each time it draws. After
 * SetGuid it follows the logic's events, redraws when they name its room and deletes its own node
 * when that room is cancelled.
 */
#include "modes/dungeon/ui/main/WatchingRoomItem.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"

namespace game::dungeon {

void WatchingRoomItem::Describe(Class<WatchingRoomItem>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IWatchRoomItem>();
    c.Field<&WatchingRoomItem::roomID>();
    c.Field<&WatchingRoomItem::battleValueTxt>();
    c.Field<&WatchingRoomItem::playerHeadImgRoot>();
    c.Method<&WatchingRoomItem::Enter>();
}

// Subscribes at once instead of waiting for OnStart, so a room cancelled between the two is still
// noticed.
void WatchingRoomItem::SetGuid(Guid value) {
    roomGuid = value;
    Follow();
}

void WatchingRoomItem::OnStart() {
    UIItemWidget::OnStart();
    Follow();
    // A room that closed since its item was made took the item with it; it is no room that the client never knew.
    if (closed)
        return;
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<RoomData> room = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(roomGuid) : nullptr;
    if (room)
        SetText(roomID, ClientText(RoomNumberText, room->room_id));
    else
        MyLog::LogError("DiXiaChengLogic not find room:{0}", roomGuid);
}

// Both SetGuid and OnStart call this, in whichever order they come. The exchange returns the
// former flag, so only the first call subscribes and each event is handled once.
void WatchingRoomItem::Follow() {
    if (std::exchange(following, true))
        return;
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    logic->CancelWatchRoom.Add<&WatchingRoomItem::RemoveWatchRoom>(this);
    logic->SomeOneEnterRoom.Add<&WatchingRoomItem::OnSomeOneEnterRoom>(this);
    logic->SomeOneExitRoom.Add<&WatchingRoomItem::OnSomeOneExitRoom>(this);
    logic->AddCardEvent.Add<&WatchingRoomItem::OnPlayerAddCard>(this);
}

void WatchingRoomItem::ShowBattleValue() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (logic->allRoomsSet)
        SetText(battleValueTxt, logic->allRoomsSet->GetAllBattleValueByRoomID(roomGuid));
}

void WatchingRoomItem::ShowPlayersHeadImg() {
    if (!playerHeadImgRoot)
        return;
    // Old heads go first, since this runs again whenever a player enters or leaves.
    DestroySubTrans(playerHeadImgRoot, true);
    List<Ref<Node>> heads;
    // One head is made for each possible seat, not for each player, so the free seats of a room
    // stay visible as blank heads.
    for (int p = 0; p < Values::MaxPlayerCountInRoom; ++p)
        if (const Ref<Node> head = AddGameInstance(HeadPath, playerHeadImgRoot))
            heads.Add(head);
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // With no room set or no players the blank heads are left standing as they are.
    if (!logic->allRoomsSet || logic->allRoomsSet->GetPlayersCountInRoom(roomGuid) < 1)
        return;
    for (int p = 0; p < Values::MaxPlayerCountInRoom && p < heads.Count(); ++p) {
        // Goes from seat to player and from player to record. An empty seat yields no usable
        // record and is skipped, so with players at seats 0 and 2 the head at seat 1 stays blank.
        const Ref<PlayerRoomData> player =
            logic->allRoomsSet->GetPlayer(roomGuid, logic->allRoomsSet->GetPlayerAtPosInRoom(roomGuid, p));
        if (!player || !player->plyInfo)
            continue;
        if (const Ref<profile::IPlayerIcon> icon =
                profile::PlayerUserClientPlugin::CreatePlayerIcon(heads[p], player->plyInfo))
            if (!player->isRealPlayer())
                icon->SetRobot(true, RobotTip);
    }
}

void WatchingRoomItem::Enter() {
    onClick.Raise(Ref<IWatchRoomItem>(this));
}

// The event names any cancelled room, so only a matching guid removes the row. An empty guid means
// SetGuid has not given the row a room yet, and it is logged instead of compared.
void WatchingRoomItem::RemoveWatchRoom(Guid obj) {
    if (roomGuid.IsEmpty()) {
        MyLog::LogError("roomid is Empty;");
        return;
    }
    if (obj == roomGuid) {
        // The flag tells a later OnStart that the room is gone on purpose, which spares a failed
        // lookup and its error log.
        closed = true;
        DeleteInstance(node());
    }
}

// Entering changes both the team's total value and its heads, so both are drawn again; events of
// other rooms are ignored.
void WatchingRoomItem::OnSomeOneEnterRoom(Guid room, Guid, int) {
    if (room != roomGuid)
        return;
    ShowBattleValue();
    ShowPlayersHeadImg();
}

void WatchingRoomItem::OnSomeOneExitRoom(Guid room, int, Guid) {
    if (room != roomGuid)
        return;
    ShowBattleValue();
    ShowPlayersHeadImg();
}

// A card added changes the battle value but not who is in the room, so the heads are left alone.
void WatchingRoomItem::OnPlayerAddCard(Guid room, Guid, const Ref<hero::HeroBattleDataExt>&, int) {
    if (room == roomGuid)
        ShowBattleValue();
}

} // namespace game::dungeon
