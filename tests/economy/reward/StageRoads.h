#pragma once

// The event stage's two paid roads, taken through the client at the first stage of an activity's chapter.

#include "base/Guid.h"
#include "records/activity_stage/Remote.h"
#include "shell/player/Player.h"
#include "tests/shell/support/GameTest.h"

namespace game {

class StageRoadsTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Whether the stage's fight was let start.
    bool FightTheFirstStage(const Guid& activity) {
        return Await(Player::Me()
                         ->SendR(activity_stage::IActivityStageServer::StartActivityStageBattle, activity, 0)
                         .task()) != nullptr;
    }
    /// Whether the stage's sweep was paid.
    bool SweepTheFirstStage(const Guid& activity) {
        const auto answer =
            Await(Player::Me()->SendR(activity_stage::IActivityStageServer::FastChallenge, activity, 0).task());
        return answer && answer->isScucess;
    }
};

} // namespace game
