#pragma once

// The time group of a held seat: the bar of the map's on-hook time that has passed, the protection left, the three
// segments that turn protected with a sound and an effect, and the hours of on-hook time left today.

#include "modes/rift/ui/room/RoomPart.h"

namespace game::rift {

class RoomTimeBar final : public RoomPart {
public:
    using RoomPart::RoomPart;

    /// The hours left today.
    void ShowHoursLeft();
    /// The hours left today less those that protection has taken, unless the label reads "time".
    void ShowHoursLeft(int subTime);
    /// Run every frame: the group while the player holds a seat, hidden otherwise.
    void Update();
    /// The protection as the held seat counts it (CountedSafeTime); the given end without a held seat.
    static int RoundedSafeTime(int safeTime);
};

} // namespace game::rift
