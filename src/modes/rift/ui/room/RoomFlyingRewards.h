#pragma once

// The rewards that the show's monster drops when it falls: shown in the middle for three seconds, then flown to the
// reward button, where they shine.

#include "base/Task.h"
#include "modes/rift/ui/room/RoomPart.h"

namespace game::rift {

class RoomFlyingRewards final : public RoomPart {
public:
    using RoomPart::RoomPart;

    /// Only while the player holds a seat.
    Task<> Play();

private:
    void Land();
};

} // namespace game::rift
