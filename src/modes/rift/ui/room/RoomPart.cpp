#include "modes/rift/ui/room/RoomPart.h"

#include "framework/time/TimeMgr.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "ui/text/ClientString.h"

namespace game::rift {

RoomPart::RoomPart(ShiKongLieXiRoomUI* room) : room(room) {}

Ref<ShiKongLieXiRoomUI> RoomPart::Room() const {
    return room.Lock();
}

namespace room {

Ref<ShiKongLieXiLogic> Logic() {
    return ShiKongLieXiLogic::singleton();
}

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

Ref<ShiKongLieXiRewardItem> Held() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    return logic && logic->dbData ? logic->dbData->rewardItem : nullptr;
}

std::string EndingText() {
    return ClientText(613) + ClientText(614);
}

} // namespace room

} // namespace game::rift
