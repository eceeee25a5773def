#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerInfo.h"
#include "records/rift/Enums.h"

#include <cstdint>

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::rift {

/// A room as the map shows it.
class RoomSimpleData : public Object {
public:
    static void Describe(Class<RoomSimpleData>& c);

    Guid guid;
    int res_id = 0; // the portal that it stands for
    bool isPVP = false;
    int playerNum = 0;
};

/// A group of rooms.
class RoomGroupData : public Object {
public:
    static void Describe(Class<RoomGroupData>& c);

    Guid guid;
    List<Ref<RoomSimpleData>> rooms;
};

/// The rooms of a map.
class AllRoomData : public Object {
public:
    static void Describe(Class<AllRoomData>& c);

    Ref<RoomGroupData> group;           // those in which players fight each other
    List<Ref<RoomSimpleData>> lowRooms; // the simple ones
    eShiKongLieXiResult state = eShiKongLieXiResult::None;
};

/// The reply to entering a map.
class AllRoomDataResult : public Object {
public:
    static void Describe(Class<AllRoomDataResult>& c);

    Ref<AllRoomData> roomData = New<AllRoomData>();
    Guid newRoomId;
    bool isFirstEnterShiKongLieXi = false;
};

/// A seat and who holds it.
class RoomSlotData : public Object {
public:
    static void Describe(Class<RoomSlotData>& c);

    Ref<PlayerInfo> playerInfo;
    Ref<hero::HeroBattleDataExt> hero;
    int64_t maxBattleValue = 0;
    int64_t teamBattleValue = 0;
};

/// A room with its seats.
class RoomData : public Object {
public:
    static void Describe(Class<RoomData>& c);

    Ref<RoomSimpleData> simpleData;
    List<Ref<RoomSlotData>> roomSlotDatas;
};

/// The reply to entering a room.
class PlayerRoomData : public Object {
public:
    static void Describe(Class<PlayerRoomData>& c);

    eShiKongLieXiResult state = eShiKongLieXiResult::None;
    int pos = 0;
    int safeTime = 0;
    int endTime = 0;
    Ref<RoomData> roomData;
    bool isFirstEnterRoom = false;
};

} // namespace game::rift
