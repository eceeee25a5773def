/*
 * Gives the parts of the room their weak link to the window, and the free functions they share for
 * the clock, the held seat and the ending tip.
 */
#include "modes/rift/ui/room/RoomPart.h"

#include "framework/time/TimeMgr.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "shell/player/Player.h"
#include "ui/text/ClientString.h"

namespace game::rift {

RoomPart::RoomPart(ShiKongLieXiRoomUI* room) : room(room) {}

Ref<ShiKongLieXiRoomUI> RoomPart::Room() const {
    return room.Lock();
}

namespace room {

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

Ref<ShiKongLieXiRewardItem> Held() {
    const Ref<ShiKongLieXiData> saved = GetPlayerLogic<IShiKongLieXiClientLogic>()->db();
    // Null stands for two cases: no saved data at all, or data without a held seat.
    return saved ? saved->rewardItem : nullptr;
}

std::string EndingText() {
    return ClientText(613) + ClientText(614);
}

} // namespace room

} // namespace game::rift
