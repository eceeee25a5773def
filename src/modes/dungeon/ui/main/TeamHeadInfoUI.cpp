/*
 * Fills a fixed row of head slots from the players of one room on hook. Show stores the room and
 * makes the widget visible, Close drops both, and in between the logic's player-change event
 * redraws the heads whenever it names the stored room. The widget subscribes once, on creation,
 * and starts hidden.
 */
#include "modes/dungeon/ui/main/TeamHeadInfoUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"

namespace game::dungeon {

void TeamHeadInfoUI::Describe(Class<TeamHeadInfoUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamHeadInfoUI::playerHeadRoots>();
}

void TeamHeadInfoUI::OnCreate() {
    UIItemWidget::OnCreate();
    node()->SetActive(false);
    GetPlayerLogic<IDiXiaChengLogic>()->onChallengeRoomPlayerChange.Add<&TeamHeadInfoUI::OnChallengeRoomPlayerChange>(
        this);
}

// The room is stored before the refresh, which reads its players from there. A null room leaves
// the widget as it was, still showing any earlier room.
void TeamHeadInfoUI::Show(const Ref<ChallengeRoomData>& roomData) {
    if (!roomData)
        return;
    refChallengeRoom = roomData;
    node()->SetActive(true);
    RefreshPlayerHead();
}

void TeamHeadInfoUI::Close() {
    node()->SetActive(false);
    refChallengeRoom = nullptr;
}

// The event reports changes in any room, so the guid is compared; after Close nothing is stored
// and the event is ignored.
void TeamHeadInfoUI::OnChallengeRoomPlayerChange(Guid roomGuid) {
    if (refChallengeRoom && refChallengeRoom->room && refChallengeRoom->room->netGuid.guid == roomGuid)
        RefreshPlayerHead();
}

void TeamHeadInfoUI::RefreshPlayerHead() {
    if (playerHeadRoots.Count() == 0)
        return;
    // Every slot is emptied before the room is checked, so a team that shrinks from three players
    // to two leaves no old head in the third.
    for (const Ref<Node>& root : playerHeadRoots)
        if (root)
            ClearChildren(root);
    if (!refChallengeRoom || !refChallengeRoom->room)
        return;
    const List<Ref<PlayerRoomData>>& players = refChallengeRoom->room->players;
    // Stops at the shorter of the two lists, and a null player leaves its own slot empty without
    // moving the later ones up.
    for (int i = 0; i < players.Count() && i < playerHeadRoots.Count(); ++i) {
        const Ref<PlayerRoomData>& player = players[i];
        const Ref<Node>& root = playerHeadRoots[i];
        if (!player || !root)
            continue;
        const Ref<profile::IPlayerUserUI> head = profile::PlayerUserClientPlugin::CreatePlayerUserUI(
            root, player->plyInfo, profile::PlayerUIStyle::Dixiacheng,
            static_cast<profile::PlayerUserUIFlag>(profile::PlayerUserUIFlag_Icon | profile::PlayerUserUIFlag_Name));
        if (!head)
            continue;
        if (!player->isRealPlayer())
            head->SetRobot(true, RobotText);
        head->SetWH(root->size());
    }
}

} // namespace game::dungeon
