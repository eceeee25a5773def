#pragma once

// The idle show of a room: the stands and ground tiles of the room kind's layout, the card of the hero on each seat,
// the portal, and the show itself, loaded under the window the first time and told the seats' heroes afterwards.

#include "base/List.h"
#include "base/Task.h"
#include "engine/scene/Routine.h"
#include "modes/rift/ui/room/RoomPart.h"

namespace game::rift {

class RoomSlotData;

class RoomFightShow final : public RoomPart {
public:
    using RoomPart::RoomPart;

    /// The stands and tiles of the room kind's layout: "sample", "small", "middle", or else the big one.
    void ChooseLayout();
    /// The card on each seat, the player's own at its index; with the debug switch the robots fill empty seats.
    void PickHeroes(const List<Ref<RoomSlotData>>& slots, int ownIndex, const Ref<RoomSlotData>& own);
    void OpenDoor();
    /// On the next frame: loads the show if there is no field yet, else tells it the seats' heroes. A field that holds
    /// another screen's show is waited out.
    Routine StartNextFrame();
    Task<> Load();
    /// Whether the show's camera draws the room's field, under the window's canvas, so that it covers what lies under
    /// the room.
    bool DrawsTheField() const;

private:
    void Tell();

    bool loading = false;
};

} // namespace game::rift
