#pragma once

#include "framework/DozivApp.h"
#include "tests/framework/support/ManualClock.h"
#include "tests/support/Expect.h"

namespace game {

/// A started framework root on a hand-driven clock, from Sunday 2024-03-10 12:00:00. At its end it exits and destroys
/// the root, and fails the test if an object is left or an error was logged that the test did not take.
class TestApp {
public:
    explicit TestApp(const std::function<Ref<DozivApp>()>& makeRoot = [] { return New<DozivApp>(); });
    TestApp(const TestApp&) = delete;
    ~TestApp();

    /// Moves the clock and runs one frame.
    FrameTimer Frame(double seconds = 0.02);
    /// Sets the clock and runs one frame.
    FrameTimer FrameAt(DateTime time);

    /// Runs frames, without moving the clock, until other threads have made `done` true. Throws after a minute of real
    /// time.
    void RunUntil(const std::function<bool()>& done);
    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    LeakCheck leaks;
    LogWatch log;
    ManualClock clock;
    Ref<DozivApp> app;
};

class FrameworkTest : public testing::Test, public TestApp {
public:
    using TestApp::TestApp;
};

} // namespace game
