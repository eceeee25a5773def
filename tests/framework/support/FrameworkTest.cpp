#include "tests/framework/support/FrameworkTest.h"

#include "framework/threads/TaskMgr.h"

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
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(10);
    while (!done()) {
        if (steady_clock::now() > deadline)
            Throw(ErrorKind::Timeout, "what the test waits for did not happen");
        Frame(0);
        std::this_thread::sleep_for(microseconds(100));
    }
}

} // namespace game
