#pragma once

#include "records/profile/Remote.h"
#include "social/game_wrapper/GameWrapperClientLogic.h"
#include "social/game_wrapper/api/Windows.h"
#include "standin/game_wrapper/GameWrapperAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::game_wrapper {

using testing::ElementsAre;
using testing::IsEmpty;

class GameWrapperTest : public GameTest {
protected:
    static Ref<GameWrapperClientLogic> wrapper() { return GameWrapperClientLogic::singleton(); }

    // Sets the flag before the login and returns once the cheat window is open.
    void EnterAsGM() {
        answers->SetGM(true);
        EnterGame();
        StepUntil([] { return IsOpen(CheatUIName); });
    }

    const Ref<standin::GameWrapperAnswers> answers = server.Get<standin::GameWrapperAnswers>();
    const Ref<standin::ProfileAnswers> profileAnswers = server.Get<standin::ProfileAnswers>();
};

} // namespace game::game_wrapper
