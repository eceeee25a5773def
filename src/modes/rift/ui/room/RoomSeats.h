#pragma once

// The seats of a room: a head per seat along the top and a name plate per seat over its hero in the show, and the
// effects that greet the player's newly taken seat.

#include "base/List.h"
#include "modes/rift/ui/room/RoomPart.h"

namespace game::rift {

class PlayerRoomData;
class RoomSlotData;

class RoomSeats final : public RoomPart {
public:
    using RoomPart::RoomPart;

    /// A head and a name plate for each seat of the room.
    void Build(const Ref<PlayerRoomData>& room);
    /// Every seat as the room shows it, the player's own at its index.
    void Refresh(const Ref<PlayerRoomData>& room, int ownIndex, const Ref<RoomSlotData>& own);
    /// At the first of the room's seats that the player holds.
    void PlayTakenEffects(const List<Ref<RoomSlotData>>& slots);
};

} // namespace game::rift
