#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/dungeon/Enums.h"
#include "records/dungeon/RoomData.h"

#include <optional>

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::dungeon {

/// The reply to refreshing the list of rooms.
class RefreshRoomData : public Object {
public:
    static void Describe(Class<RefreshRoomData>& c);

    RefreshRoomState state = RefreshRoomState::Allow;
    List<Ref<RoomData>> rooms;
};

/// The reply to placing a hero in a room.
class AddHeroData : public Object {
public:
    static void Describe(Class<AddHeroData>& c);

    bool isScuss = false;
    Ref<hero::HeroBattleDataExt> battleHero;
};

/// The reply to inviting a player.
class RoomInviteData : public Object {
public:
    static void Describe(Class<RoomInviteData>& c);

    InvitedPlayerState state = InvitedPlayerState::Allow;
};

/// The reply to applying for a room.
class ApplyResult : public Object {
public:
    static void Describe(Class<ApplyResult>& c);

    bool result = false;
    eState applyState = eState::Enter;
};

/// The game server's reply to entering a room.
class EnterWatchRoomData : public Object {
public:
    static void Describe(Class<EnterWatchRoomData>& c);

    EnterWatchRoomAlert state = EnterWatchRoomAlert::Allow;
    /// Absent when the reply has no slots.
    std::optional<List<RoomData::Slot>> heros;
    int punishSecond = 0;
    int EnterRoomCount = 0;
    int PosInRoom = 0;
};

/// The room centre's reply to entering a room.
class EnterRoomServiceData : public Object {
public:
    static void Describe(Class<EnterRoomServiceData>& c);

    EnterWatchRoomAlert state = EnterWatchRoomAlert::Allow;
    /// Absent when the reply has no slots.
    std::optional<List<RoomData::Slot>> heros;
    int PosInRoom = 0;
};

/// The game server's reply to accepting an invitation.
class EnterInviteRoomData : public Object {
public:
    static void Describe(Class<EnterInviteRoomData>& c);

    EnterWatchRoomAlert state = EnterWatchRoomAlert::Allow;
    Ref<RoomData> room;
};

/// The room centre's reply to accepting an invitation.
class EnterInviteRoomServiceData : public Object {
public:
    static void Describe(Class<EnterInviteRoomServiceData>& c);

    EnterWatchRoomAlert state = EnterWatchRoomAlert::Allow;
    Ref<RoomData> room;
};

/// What to tell the player on entering a stage.
class EnterOffstageInfo : public Object {
public:
    static void Describe(Class<EnterOffstageInfo>& c);

    bool isShowTeamCountTips = false;
};

} // namespace game::dungeon
