#pragma once

// The panel of the rewards that a held seat has gathered so far, with the button that collects them.

#include "base/Task.h"
#include "modes/rift/ui/room/RoomPart.h"

namespace game::rift {

class RoomRewardPanel final : public RoomPart {
public:
    using RoomPart::RoomPart;

    /// Shows the panel, fetches the rewards while the player holds a seat and lets them be collected when there are
    /// any.
    Task<> Open();
    void Close();
    /// Closes the panel and collects.
    void Collect();

private:
    bool IsOpen() const;
};

} // namespace game::rift
