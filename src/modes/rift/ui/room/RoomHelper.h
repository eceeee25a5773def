#pragma once

// The helper of a room: the invitation of a friend or guild member to help, with each candidate's battle value and
// help count, and the helper's widget once one agreed, in place of the invite button.

#include "base/Task.h"
#include "modes/rift/ui/room/RoomPart.h"

namespace game {
struct PlayerInfoState;
}

namespace game::friends {
class IFriendInviteItem;
}

namespace game::rift {

class RoomHelper final : public RoomPart {
public:
    using RoomPart::RoomPart;

    /// Refused while the player holds a seat or the mode is closed; otherwise opens the invite view.
    Task<> Invite();
    /// Fills one candidate of the invite view.
    void FillInvited(const Ref<friends::IFriendInviteItem>& itemUi, const PlayerInfoState& playerState);
    /// The invite button, or the helper's widget.
    Task<> Show();
    /// The tip that a helper agreed, once.
    Task<> Announce();
};

} // namespace game::rift
