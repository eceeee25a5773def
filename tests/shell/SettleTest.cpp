#include "framework/threads/TaskMgr.h"
#include "shell/main/GameMain.h"
#include "tests/shell/support/GameTest.h"
#include "tests/support/Patience.h"

#include <atomic>
#include <thread>

namespace game {
namespace {

// Seconds of a clock of the test's own, frame by frame.
TEST(Patience, GivesUpOnceBothItsSecondsAndItsFramesHavePassedOrItsSecondsStall) {
    struct Case {
        double secondsPerFrame;
        int framesToGiveUp;
    };
    const Case cases[] = {
        {0.001, 120'000}, // a hang on a quiet machine: the seconds decide
        {0.01, 12'000},
        {0.1, 5'000}, // a loaded machine: the frames decide
        {2, 300},     // a stalled one: the bound of seconds far above
    };
    for (const auto& [secondsPerFrame, framesToGiveUp] : cases) {
        double now = 0;
        Patience patience({.seconds = 120, .frames = 5'000, .stalledSeconds = 600}, [&] { return now; });
        int frames = 1;
        for (; frames <= 200'000; ++frames) {
            now += secondsPerFrame;
            if (!patience.Frame())
                break;
        }
        EXPECT_EQ(frames, framesToGiveUp) << secondsPerFrame;
    }
}

class SettleTest : public GameTest {};

// As when the machine stalls for minutes while the pool works: Settle waits for the pool, since few frames ran.
TEST_F(SettleTest, WaitsForTheWorkersThroughAStallOfMinutes) {
    StartClient();
    std::atomic<bool> released = false;
    GameMain::singleton()->taskMgr->AddTask([&](IWorker&) {
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    double now = 0;
    int looks = 0;
    restClock = [&] {
        released = released || ++looks == 100;
        return now += 5;
    };
    EXPECT_NO_THROW(Settle()); // 500 s, past the bound of seconds alone
    released = true;
    EXPECT_GE(looks, 100);
}

} // namespace
} // namespace game
