#pragma once

// One part of a rift room's screen. The room keeps the fields that its template binds and its runtime state; a part
// draws one section through them and keeps only what is its own. It reaches the room weakly, so that a wait of a part
// that outlives the window finds it gone.

#include "base/Ref.h"

#include <string>

namespace game::rift {

class ShiKongLieXiRewardItem;
class ShiKongLieXiRoomUI;

class RoomPart : public Object {
public:
    explicit RoomPart(ShiKongLieXiRoomUI* room);

protected:
    /// The room's window object; null once it is freed.
    Ref<ShiKongLieXiRoomUI> Room() const;

private:
    Weak<ShiKongLieXiRoomUI> room;
};

namespace room {

/// The server's clock, in whole seconds.
int Now();
/// The record of the seat that the player holds; null without one.
Ref<ShiKongLieXiRewardItem> Held();
/// The tip that the mode has ended.
std::string EndingText();

} // namespace room

} // namespace game::rift
