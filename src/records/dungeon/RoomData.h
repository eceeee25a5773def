#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/dungeon/Enums.h"
#include "records/player/PlayerInfo.h"

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::dungeon {

/// A player in a room.
class PlayerRoomData : public Object {
public:
    static void Describe(Class<PlayerRoomData>& c);

    Ref<PlayerInfo> plyInfo;
    eState state = eState::Enter;
    int ReadyTime = 0;
    int PosInRoom = 0;
    bool isRobot = false;

    Guid guid() const { return plyInfo ? plyInfo->guid : Guid(); }
    ObjectNetGuid netID() const { return plyInfo ? plyInfo->netID() : ObjectNetGuid::empty(); }
    bool isRealPlayer() const { return !isRobot; }
};

/// A room in which players gather and place their heroes.
class RoomData : public Object {
public:
    /// A hero and the player who placed it.
    struct Slot {
        static void Describe(Class<Slot>& c);

        ObjectNetGuid plyGuid;
        Ref<hero::HeroBattleDataExt> hero;
    };

    static void Describe(Class<RoomData>& c);

    ObjectNetGuid netGuid;
    int tid = 0;
    int createTime = 0;
    List<Ref<PlayerRoomData>> players;
    List<Slot> heroes;
    Guid owner;
    int room_id = 0;
    int startTime = 0;
    bool isGuideMode = false;

    /// A player made the room; the server's matching makes those without an owner.
    bool isCreateRoom() const { return !owner.IsEmpty(); }
    /// The players who applied or confirmed.
    int applyCount() const;
    List<Slot>& Heroes() { return heroes; }
    /// Forgets the room, all but its start time and its tutorial flag.
    void Clear();
    /// Takes the other room's values, sharing its lists of players and slots; the start time stays.
    void CopyValue(const RoomData& room);
};

} // namespace game::dungeon
