/*
 * Holds the small windows around a dungeon room: the friend list for invitations, the answer to an
 * invitation, the countdown of an entry penalty and the question before leaving. They share no
 * state with one another; what they have in common is the dungeon logic, from which they take the
 * edited room and the penalty's end. The friend window creates one item per friend, and each item
 * then follows SomeOneEnterRoom by itself. The other dialogs record an answer, show a time or ask
 * the logic to leave.
 */
#include "modes/dungeon/ui/room/RoomDialogs.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/CountdownText.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/friends/api/PlayerClientData.h"
#include "ui/core/Setters.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::dungeon {

void DiXiaChengFriendsInviteUI::Describe(Class<DiXiaChengFriendsInviteUI>& c) {
    c.Base<View>();
    c.Field<&DiXiaChengFriendsInviteUI::friendsRoot>();
}

void DiXiaChengFriendsInviteUI::OnCreate() {
    View::OnCreate();
    // Not awaited: the window opens empty and fills when the friend data arrives.
    ShowFriends();
}

Task<> DiXiaChengFriendsInviteUI::ShowFriends() {
    if (!friendsRoot)
        co_return;
    const List<Ref<friends::PlayerClientData>> mates =
        co_await GetPlayerLogic<friends::IFriendLogic>()->GetMyFriendListWithAllDataAsync();
    // The window may be closed while the data is on its way; no items may be added to it after
    // that.
    if (IsDestroyed())
        co_return;
    // The friend list leaves out a friend whose state did not come.
    for (const Ref<friends::PlayerClientData>& mate : mates) {
        const Ref<Node> made = mate ? AddGameInstance(ItemPath, friendsRoot) : nullptr;
        if (!made)
            continue;
        // The item's prefab may come without the component, in which case it is added here. Its
        // fields are then unset unless something else fills them.
        Ref<DiXiaChengInviteFriendItemUI> item = made->Get<DiXiaChengInviteFriendItemUI>();
        if (!item)
            item = made->Add<DiXiaChengInviteFriendItemUI>();
        item->Init(mate->playerInfo);
    }
}

void DiXiaChengInviteFriendItemUI::Describe(Class<DiXiaChengInviteFriendItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&DiXiaChengInviteFriendItemUI::headRoot>();
    c.Field<&DiXiaChengInviteFriendItemUI::InviteBtn>();
    c.Field<&DiXiaChengInviteFriendItemUI::AlreadyInviteSign>();
    c.Field<&DiXiaChengInviteFriendItemUI::offLineSign>();
    c.Field<&DiXiaChengInviteFriendItemUI::nameTxt>();
    c.Method<&DiXiaChengInviteFriendItemUI::Invite>();
}

void DiXiaChengInviteFriendItemUI::Init(const PlayerInfoState& friendState) {
    player = friendState;
    // Subscribed before the test for missing player data; EnterRoom makes the same test, so an
    // item without data ignores the event.
    GetPlayerLogic<IDiXiaChengLogic>()->SomeOneEnterRoom.Add<&DiXiaChengInviteFriendItemUI::EnterRoom>(this);
    if (!player.info)
        return;
    if (headRoot)
        profile::PlayerUserClientPlugin::CreatePlayerUserUI(headRoot, player.info, profile::PlayerUserUIFlag_All);
    // The button and the offline sign exclude each other: a friend who is offline can't be
    // invited.
    SetActive(offLineSign, !player.isOnLine);
    SetActive(InviteBtn, player.isOnLine);
    SetActive(AlreadyInviteSign, false);
    SetText(nameTxt, player.info->name.str());
}

// A friend who enters the edited room by any route is marked as invited, even if this item's
// button was never pressed.
void DiXiaChengInviteFriendItemUI::EnterRoom(Guid room, Guid ply, int) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (room != logic->EditRoomID || !player.info || ply != player.info->guid)
        return;
    SetActive(InviteBtn, false);
    SetActive(AlreadyInviteSign, true);
}

void DiXiaChengInviteFriendItemUI::Invite() {
    // isInviting covers the waiting time after a press, so a further call within it does nothing.
    if (!player.isOnLine || isInviting)
        return;
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<RoomData> room = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(logic->EditRoomID) : nullptr;
    if (!room)
        return;
    // Tested before the waiting time starts, so a full room shows its tip and leaves the button
    // usable for when a place becomes free.
    if (RoomFull(room->players.Count())) {
        ShowTip(RoomFullTip);
        return;
    }
    isInviting = true;
    SetActive(InviteBtn, false);
    SetActive(AlreadyInviteSign, true);
    // After InviteCDTime the flag, the button and the sign are put back together. The callback is
    // bound to this item because the list may be closed before then.
    if (const Ref<TimeMgr> time = TimeMgr::singleton())
        time->AddOnceEvent(Values::Get().InviteCDTime, Bind(this, [this] {
                               isInviting = false;
                               SetActive(InviteBtn, true);
                               SetActive(AlreadyInviteSign, false);
                           }));
}

void InviteUI::Describe(Class<InviteUI>& c) {
    c.Base<View>();
    c.Field<&InviteUI::Content>();
    c.Method<&InviteUI::Confirm>();
    c.Method<&InviteUI::Refuse>();
}

// The four values are kept before the stage is looked up, so an unknown stage leaves just the text
// unset.
void InviteUI::Init(Guid room, ObjectNetGuid owner, const std::string& name, int stage) {
    roomGuid = room;
    ownerGuid = owner;
    OwnerName = name;
    stageID = stage;
    const Ref<offstage_s_ITEM> row = OffStage_sTable::Find(stage);
    if (!row) {
        MyLog::LogError("stageItem is null : stageID:{0}", stage);
        return;
    }
    SetText(Content, ClientText(ContentText, name, row->Stage));
}

void InviteUI::Confirm() {
    if (isAccept)
        return;
    // Set before Close, so that code which runs on closing already finds the answer. With neither
    // isAccept nor isRefuse set, the window was closed without one. A second press does nothing.
    isAccept = true;
    Close();
}

void InviteUI::Refuse() {
    if (isRefuse)
        return;
    isRefuse = true;
    Close();
}

void EnterRoomPunishUI::Describe(Class<EnterRoomPunishUI>& c) {
    c.Base<View>();
    c.Field<&EnterRoomPunishUI::punishLeftTimeTxt>();
}

void EnterRoomPunishUI::CreateImp() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // Despite its name, a point in time and not a duration: ShowTimeOut subtracts the current time
    // from it.
    leftSecond = logic->punishEnterRoomSecond;
}

void EnterRoomPunishUI::UpdateView(const FrameTimer& ft) {
    handleTime += ft.deltaTime;
    if (handleTime < 1)
        return;
    // Subtracts a second instead of resetting to zero, which keeps the remainder: 0.7 and then 0.4
    // make 1.1, so 0.1 carries over. The text is first written after one second.
    handleTime -= 1;
    ShowTimeOut();
}

void EnterRoomPunishUI::ShowTimeOut() {
    // Worked out from the clock each time, so uneven frames cause no drift. With an end at 1000,
    // the time 940 shows 60 seconds, 1000 still shows zero, and 1001 gives -1 and closes the
    // window.
    const int remaining = leftSecond - IDiXiaChengLogic::Now();
    if (remaining < 0) {
        UIMgr::singleton()->Close(EnterRoomPunishName);
        return;
    }
    SetText(punishLeftTimeTxt, MinutesSecondsText(CountdownText, remaining));
}

void LeaveRoomConfirmUI::Describe(Class<LeaveRoomConfirmUI>& c) {
    c.Base<UIItemWidget>();
    c.Method<&LeaveRoomConfirmUI::Confirm>();
    c.Method<&LeaveRoomConfirmUI::CloseUI>();
}

// Asks to leave but does not hide the dialog; CloseUI does that.
void LeaveRoomConfirmUI::Confirm() {
    LeaveEditedRoom();
}

// Hides the node without destroying it, so the same dialog can be shown again.
void LeaveRoomConfirmUI::CloseUI() {
    node()->SetActive(false);
}

// A free function, so that leaving does not depend on this dialog. The room is whichever one is
// being edited at the time of the call, and the result is not waited for.
void LeaveEditedRoom() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    logic->C_ExitRoom(logic->EditRoomID, true);
}

} // namespace game::dungeon
