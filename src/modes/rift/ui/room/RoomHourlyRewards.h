#pragma once

// The hourly rewards of the room's kind: an icon and the count an hour of each, with the privilege's bonus beside it
// while the player has the privilege, until the privilege's time runs out.

#include "modes/rift/ui/room/RoomPart.h"

namespace game::rift {

class RoomHourlyRewards final : public RoomPart {
public:
    using RoomPart::RoomPart;

    /// The icons, made once, and the counts with the bonus.
    void Refresh();
    void HideBonuses();
    /// Hides the bonuses when the held seat's privilege time is over.
    void HideBonusesAfter(int seconds);
    /// Forgets a pending hiding.
    void CancelHiding();
};

} // namespace game::rift
