#include "tests/framework/support/FrameworkTest.h"

#include "framework/threads/TaskMgr.h"
#include "tests/support/Patience.h"

#include <chrono>
#include <thread>

namespace game {

TestApp::TestApp(const std::function<Ref<DozivApp>()>& makeRoot) : app(makeRoot()) {
    app->BlockingMainThreadWaitTask(app->Create());
    app->BlockingMainThreadWaitTask(app->Start());
}

TestApp::~TestApp() {
    if (DozivApp::singleton() == app) {
        app->BlockingMainThreadWaitTask(app->Exit(false));
        app->BlockingMainThreadWaitTask(app->Destroy());
    }
    app = nullptr;
    TaskMgr::JoinDisposed();
    DestroyWaitingTasks();
    EXPECT_EQ(leaks.Report(), "");
}

FrameTimer TestApp::Frame(double seconds) {
    clock.Advance(seconds);
    return app->Update();
}

FrameTimer TestApp::FrameAt(DateTime time) {
    clock.Set(time);
    return app->Update();
}

void TestApp::RunUntil(const std::function<bool()>& done) {
    // A machine that stalls runs no frame while its seconds pass; a hang spends its frames well within the seconds.
    // What is waited for is other threads' work, such as a download of tens of megabytes, which a sanitizer build on a
    // loaded machine may take well over ten seconds to finish while this loop runs thousands of frames.
    Patience patience({.seconds = 60, .frames = 5'000, .stalledSeconds = 300});
    while (!done()) {
        if (!patience.Frame())
            Throw(ErrorKind::Timeout, "what the test waits for did not happen " + patience.Spent());
        Frame(0);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

} // namespace game
