#pragma once

#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/api/Windows.h"
#include "records/rift/Remote.h"
#include "standin/rift/RiftAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"

#include <gmock/gmock.h>

namespace game::rift {

/// The stand-in's rift: map 1 open with its low room and three rooms, two of them held for a while.
class RiftTest : public GameTest {
protected:
    using GameTest::GameTest;

    static Ref<ShiKongLieXiLogic> Logic() { return ShiKongLieXiLogic::singleton(); }
    static int BoxShown() {
        const Ref<MessgeBoxRequest>& box = MessageBoxMgr::singleton()->GetCurMessageBox();
        return box ? box->GetResID() : 0;
    }
    /// The guid of the room at that place of map 1: 0 is the low room, 1 and 2 the small ones, 3 the middle one.
    Guid Room(int index) const { return answers->maps.Get(1)[index]; }
    /// Enters the rift as the main line does, and waits for the map.
    void EnterMap() {
        EnterGame();
        // The calendar starts its periods with its first tick.
        StepSeconds(2);
        Logic()->EnterShiKongLieXi([] {});
        StepUntil([] { return IsOpen(ShiKongLieXiName); });
        Step(10);
    }
    /// Enters a room from the map.
    void EnterRoomAt(int index) {
        EnterMap();
        Tap(Format("ShiKongLieXiUI/room{0}", index));
        StepUntil([] { return IsOpen(ShiKongLieXiRoomName); });
        Step(10);
    }

    const Ref<standin::RiftAnswers> answers = server.Get<standin::RiftAnswers>();
};

} // namespace game::rift
