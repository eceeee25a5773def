/*
 * Turns a list of room records into clickable rows and passes the panel's buttons on to the
 * dungeon logic. ShowWatchRooms rebuilds the rows from scratch, and it runs again through
 * UpdateWatchRooms whenever the logic raises its RefreshWatchRooms event, which OnStart subscribes
 * to. The rows keep no link to their records: a click hands back the row's guid, and EnterRoom
 * sends that guid to the logic.
 */
#include "modes/dungeon/ui/main/FuBenTeamRootUI.h"

#include "base/Format.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/main/WatchingRoomItem.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"

namespace game::dungeon {

void FuBenTeamRootUI::Describe(Class<FuBenTeamRootUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&FuBenTeamRootUI::roomViewRoot>();
    c.Field<&FuBenTeamRootUI::stageName>();
    c.Field<&FuBenTeamRootUI::LeftRefreshTxt>();
    c.Field<&FuBenTeamRootUI::noRoomTxt>();
    c.Method<&FuBenTeamRootUI::CreateRoom>();
    c.Method<&FuBenTeamRootUI::RefreshWatchRooms>();
    c.Method<&FuBenTeamRootUI::MatchRandom>();
}

// Reads the challenge count again at each enabling, so a change made while the panel was hidden
// shows without waiting for a new room list.
void FuBenTeamRootUI::OnEnable() {
    UIItemWidget::OnEnable();
    RefreshLeftCount();
}

void FuBenTeamRootUI::OnStart() {
    UIItemWidget::OnStart();
    GetPlayerLogic<IDiXiaChengLogic>()->RefreshWatchRooms.Add<&FuBenTeamRootUI::UpdateWatchRooms>(this);
}

void FuBenTeamRootUI::ShowStageName(int stageId) {
    const Ref<offstage_s_ITEM> row = OffStage_sTable::Find(stageId);
    if (!row) {
        MyLog::LogError("FuBenTeamRootUI-ShowStageName-offstage_S is null");
        return;
    }
    SetText(stageName, row->Stage);
}

// A null list is logged and leaves the present rows as they are, while an empty list is valid: it
// clears the rows and shows the no-room text.
void FuBenTeamRootUI::ShowWatchRooms(const List<Ref<RoomData>>* rooms) {
    if (!rooms) {
        MyLog::LogError("FuBenTeamRootUI-ShowWatchRooms-watchRooms is null");
        return;
    }
    DestroySubTrans(roomViewRoot, true);
    // A list of records can carry an empty entry; it is no room, and the order is of the rooms.
    List<Ref<RoomData>> sorted;
    for (const Ref<RoomData>& room : *rooms)
        if (room)
            sorted.Add(room);
    // Fuller rooms come first, and the room id breaks ties so that equal rooms keep a fixed order.
    // Rooms 9, 4 and 7 with 3, 1 and 3 players come out as 7, 9, 4.
    sorted.Sort([](const Ref<RoomData>& a, const Ref<RoomData>& b) {
        if (a->players.Count() != b->players.Count())
            return a->players.Count() > b->players.Count();
        return a->room_id < b->room_id;
    });
    SetActive(noRoomTxt, sorted.IsEmpty());
    for (const Ref<RoomData>& room : sorted) {
        if (room->isCreateRoom())
            continue;
        const Ref<Node> made = AddGameInstance(ItemPath, roomViewRoot);
        if (!made)
            continue;
        made->SetName(Format("Room{0}", room->room_id));
        Ref<WatchingRoomItem> item = made->Get<WatchingRoomItem>();
        // The item component is added here when the prefab doesn't carry one.
        if (!item)
            item = made->Add<WatchingRoomItem>();
        // The guid must be set before the two calls below, since both look the room up by it;
        // setting it also subscribes the item to the room's events.
        item->SetGuid(room->netGuid.guid);
        item->ShowBattleValue();
        item->ShowPlayersHeadImg();
        item->onClick.Add(this, [this](const Ref<IWatchRoomItem>& clicked) { EnterRoom(clicked->guid()); });
    }
}

void FuBenTeamRootUI::UpdateWatchRooms(const List<Ref<RoomData>>& rooms) {
    DestroySubTrans(roomViewRoot, true);
    ShowWatchRooms(&rooms);
    RefreshLeftCount();
}

void FuBenTeamRootUI::RefreshLeftCount() {
    SetText(LeftRefreshTxt, ClientText(CountText, GetPlayerLogic<IDiXiaChengLogic>()->leftChallengeCount(),
                                       GetPlayerLogic<IDiXiaChengLogic>()->challengeAddLimit()));
}

void FuBenTeamRootUI::CreateRoom() {
    GetPlayerLogic<IDiXiaChengLogic>()->C_CreateRoom();
}

void FuBenTeamRootUI::RefreshWatchRooms() {
    // Asks for the rooms of the logic's current stage, not of the one last named by ShowStageName.
    GetPlayerLogic<IDiXiaChengLogic>()->C_RefreshWatchRooms(GetPlayerLogic<IDiXiaChengLogic>()->NowStageID);
}

void FuBenTeamRootUI::MatchRandom() {
    GetPlayerLogic<IDiXiaChengLogic>()->MatchRandom();
}

Task<> FuBenTeamRootUI::EnterRoom(Guid guid) {
    co_await GetPlayerLogic<IDiXiaChengLogic>()->C_EnterWatchRoom(guid, RoomForTeamType::MatchRoom);
}

} // namespace game::dungeon
