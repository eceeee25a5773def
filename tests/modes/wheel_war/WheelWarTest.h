#pragma once

#include "modes/wheel_war/Plugins.h"
#include "modes/wheel_war/WheelWarClientLogic.h"
#include "records/wheel_war/Remote.h"
#include "standin/wheel_war/WheelWarAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/messages/MessageBoxMgr.h"

#include <gmock/gmock.h>

namespace game::wheel_war {

/// The stand-in's wheel war, with every sample hero owned: a pool is nine to fifteen of sixteen.
class WheelWarTest : public GameTest {
protected:
    WheelWarTest() { answers->OwnFullRoster(); }

    static Ref<WheelWarClientLogic> Logic() { return WheelWarClientLogic::singleton(); }
    static int BoxShown() {
        const Ref<MessgeBoxRequest>& box = MessageBoxMgr::singleton()->GetCurMessageBox();
        return box ? box->GetResID() : 0;
    }
    /// The first nine sample heroes.
    static List<int> Pool() { return {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}; }
    /// Opens a run over the pool through the logic.
    void OpenRun() { ASSERT_TRUE(Await(Logic()->OpenWheelWar(Pool()))); }

    const Ref<standin::WheelWarAnswers> answers = server.Get<standin::WheelWarAnswers>();
};

} // namespace game::wheel_war
