/*
 * Shows one seat of the edited room and keeps its marks current. Init draws the full state from
 * the room records, and the logic's events then adjust single marks without reading the player's
 * record again. plyGuid ties the two together: an event counts only if its room is the edited one
 * and its player is the one seated here. When that player leaves, the seat turns into a free one.
 */
#include "modes/dungeon/ui/room/PlayerHeadImgSlot.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"

namespace game::dungeon {
void PlayerHeadImgSlot::Describe(Class<PlayerHeadImgSlot>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerHeadImgSlot::ConfirmIcon>();
    c.Field<&PlayerHeadImgSlot::playerHead>();
    c.Field<&PlayerHeadImgSlot::InviteImg>();
    c.Field<&PlayerHeadImgSlot::deleteMark>();
}

// Subscribed once for the widget's life; Init may then seat different players without subscribing
// again, since the handlers compare with the current plyGuid.
void PlayerHeadImgSlot::OnStart() {
    UIItemWidget::OnStart();
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    logic->ConfirmOrApplyEvent.Add<&PlayerHeadImgSlot::Confirm>(this);
    logic->CancelConfirmEvent.Add<&PlayerHeadImgSlot::CancelConfirm>(this);
    logic->SomeOneExitRoom.Add<&PlayerHeadImgSlot::SomeOneExitRoom>(this);
}

void PlayerHeadImgSlot::Init(Guid player) {
    // Stored before the checks, so that later events match this player even if the drawing below
    // stops early.
    plyGuid = player;
    // A slot filled without the dungeon logic says so in its own error line.
    const Ref<IDiXiaChengLogic> logic = FindPlayerLogic<IDiXiaChengLogic>();
    if (!logic) {
        MyLog::LogError("PlayerHeadImgSlot Init player={0} DiXiaChengLogic.singleton==null", player);
        return;
    }
    if (!logic->allRoomsSet) {
        MyLog::LogError("PlayerHeadImgSlot Init player={0} DiXiaChengLogic.singleton.allRoomsSet==null", player);
        return;
    }
    const Ref<PlayerRoomData> record = logic->allRoomsSet->GetPlayer(logic->EditRoomID, player);
    const Ref<RoomData> room = logic->allRoomsSet->GetRoomByID(logic->EditRoomID);
    if (!room) {
        MyLog::LogError("PlayerHeadImgSlot Init player={0} roomid={1} room==null", player, logic->EditRoomID);
        return;
    }
    // Whether the own player owns the room, not whether the seated player does.
    const bool owner = room->owner == logic->ownGuid();
    // No record means a free seat: everything is hidden except the invitation mark, which the
    // room's owner alone sees.
    if (!record) {
        SetActive(playerHead, false);
        SetActive(InviteImg, owner);
        SetActive(ConfirmIcon, false);
        SetActive(deleteMark, false);
        return;
    }
    // Both states show the same mark, so a player who has applied looks the same as one who has
    // confirmed.
    SetActive(ConfirmIcon, record->state == eState::Apply || record->state == eState::Confirm);
    SetActive(deleteMark, MaySendOut(owner, player == logic->ownGuid()));
    SetActive(InviteImg, false);
    if (!playerHead)
        return;
    playerHead->SetActive(true);
    // Init can run again on the same seat; without this the new player card would be added beside
    // the old one.
    ClearChildren(playerHead);
    playerUserUI = profile::PlayerUserClientPlugin::CreatePlayerUserUI(
        playerHead, record->plyInfo, profile::PlayerUIStyle::Dixiacheng,
        static_cast<profile::PlayerUserUIFlag>(profile::PlayerUserUIFlag_Icon | profile::PlayerUserUIFlag_Name));
    if (!playerUserUI)
        return;
    // Players that are not real get the robot mark with its tip text.
    if (!record->isRealPlayer())
        playerUserUI->SetRobot(true, RobotTip);
    playerUserUI->SetWH(playerHead->size());
    // The icon's scale is set one frame later, after the card has been placed and sized in its
    // parent. The player may leave within that frame, and SomeOneExitRoom then clears
    // playerUserUI, so the callback tests it again.
    if (const Ref<TimeMgr> time = TimeMgr::singleton())
        time->NextFrame(Bind(this, [this] {
            if (playerUserUI)
                playerUserUI->SetIconScaleWithParent();
        }));
}

// An event for another room or another seat is ignored; the mark is switched on without looking at
// the record's state.
void PlayerHeadImgSlot::Confirm(Guid room, Guid ply) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (room == logic->EditRoomID && ply == plyGuid)
        SetActive(ConfirmIcon, true);
}

void PlayerHeadImgSlot::CancelConfirm(Guid room, Guid ply) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (room == logic->EditRoomID && ply == plyGuid)
        SetActive(ConfirmIcon, false);
}

void PlayerHeadImgSlot::SomeOneExitRoom(Guid room, int, Guid ply) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (room != logic->EditRoomID || ply != plyGuid)
        return;
    // With the owner cleared, a repeated exit event for the same player no longer matches and does
    // nothing.
    plyGuid = Guid();
    // The player card is just hidden here; its nodes stay under playerHead until the next Init
    // clears them.
    SetActive(playerHead, false);
    SetActive(deleteMark, false);
    SetActive(ConfirmIcon, false);
    playerUserUI = nullptr;
    const Ref<RoomData> edited = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(logic->EditRoomID) : nullptr;
    // The free seat offers an invitation to the room's owner alone; for others the mark stays
    // hidden, as Init left it.
    if (edited && edited->owner == logic->ownGuid())
        SetActive(InviteImg, true);
}

} // namespace game::dungeon
