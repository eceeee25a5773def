#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/dungeon/RoomData.h"

namespace game::dungeon {

/// The rooms on the player's watch list, in arrival order, one per room.
class WatchRoomsSet : public Object {
public:
    /// A room already watched keeps its old entry.
    void AddRoom(const Ref<RoomData>& room) {
        if (room && !WatchRooms.Exists([&](const Ref<RoomData>& r) { return r && r->netGuid == room->netGuid; }))
            WatchRooms.Add(room);
    }
    void RemoveRoomByID(Guid guid) {
        const int index = WatchRooms.FindIndex([&](const Ref<RoomData>& r) { return r && r->netGuid.guid == guid; });
        if (index >= 0)
            WatchRooms.RemoveAt(index);
    }

    List<Ref<RoomData>> WatchRooms;
};

} // namespace game::dungeon
