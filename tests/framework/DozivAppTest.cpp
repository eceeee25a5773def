/*
 * Checks the order in which the application runs a frame, exits and is destroyed, and that nothing
 * survives it. Traced versions of the app, its network layer, a component and a plugin each write
 * a word into the app's trace, which is compared as one string. The later tests cover the blocking
 * wait and the life of singletons.
 */
#include "framework/calendar/ResTimerMgr.h"
#include "framework/calendar/TimerMgr.h"
#include "framework/entity/Entity.h"
#include "framework/plugin/PluginMgr.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/time/TimeMgr.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/Trace.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TracedApp : DozivApp {
    struct Network : Object, INetworkLayer {
        void Construct() override {}
        void ProcessMessages() override { Note("messages"); }
    };

    TracedApp() : DozivApp(New<Network>()) {}

    // Finds the trace through the singleton, so it can be called only while a TracedApp is the
    // current app.
    static void Note(std::string_view word) { Cast<TracedApp>(singleton())->trace.Add(word); }
    void UpdateImp(const FrameTimer&) override { Note("app"); }
    Task<> ExitImp(bool) override { co_return Note("app.exit"); }
    void DestroyImp() override { Note("app.destroy"); }

    Trace trace;
};

struct TracedComponent : Componant, IUpdate {
    void Update(const FrameTimer&) override { TracedApp::Note("tree"); }
    Task<> OnAppExit(bool) override { co_return TracedApp::Note("tree.exit"); }
    void OnDestroy() override { TracedApp::Note("tree.destroy"); }
};

struct TracedPlugin : Object, IPlugin {
    void Update(const FrameTimer&) override { TracedApp::Note("plugin"); }
    Task<> Exit(bool) override { co_return TracedApp::Note("plugin.exit"); }
    Task<> Destroy() override { co_return TracedApp::Note("plugin.destroy"); }
};

TEST(DozivApp, RunsFrameExitAndDestroyInOrder) {
    TestApp test([] { return New<TracedApp>(); });
    Trace& trace = Cast<TracedApp>(test.app)->trace;
    Entity::root()->AddComponent<TracedComponent>();
    PluginMgr::singleton()->AddPlugin<TracedPlugin>();
    PluginMgr::singleton()->MakeAllPlugins();
    test.Frame();
    // Messages are processed at both ends of a frame. The plugin is made but not started, so it is
    // not updated yet.
    EXPECT_EQ(trace.Take(), "messages tree app messages");

    PluginMgr::singleton()->Start().Result();
    // Posted in the reverse of the order in which the frame runs them, so the result shows the
    // frame's order and not that of posting.
    TaskContext::Current()->Post(trace.Adds("context"));
    MainThreadLogic::singleton()->AddRun(trace.Adds("queue"));
    TimeMgr::singleton()->AddOnceEvent(0, trace.Adds("event"));
    TimeMgr::singleton()->NextFrame(trace.Adds("next"));
    test.Frame();
    EXPECT_EQ(trace.Take(), "messages next event queue context tree plugin app messages");

    // Exit and Destroy both go from the app through the plugins to the entity tree.
    test.app->Exit(false).Result();
    test.app->Destroy().Result();
    EXPECT_EQ(trace.Take(), "app.exit plugin.exit tree.exit app.destroy plugin.destroy tree.destroy");
}

TEST_F(FrameworkTest, BlockingWaitAdvancesOneSecondPerPassAndRethrows) {
    const auto time = TimeMgr::singleton();
    const TimeInfo before = time->curTime();
    const TaskSource<> never;
    // The task never ends, so the wait runs into its 30 seconds; at one second a pass that makes
    // 30 frames and takes no real time.
    app->BlockingMainThreadWaitTask(time->WaitAsync(never.task(), 30));
    EXPECT_EQ(time->totalSecondL() - before.totalSecondL, 30);
    EXPECT_EQ(time->total_frames, 30);

    // Runs inside the blocking wait below, which must therefore go on running frames, and which
    // passes the error on to its caller.
    time->NextFrame([never] { never.SetError(std::make_exception_ptr(Error(ErrorKind::Io, "lost"))); });
    EXPECT_ERROR(app->BlockingMainThreadWaitTask(never.task()), Io);
}

struct Hoarder : Singleton<Hoarder> {
    Task<> WaitLong() { co_await TimeMgr::singleton()->TimeAsync(1000); }

    Ref<IEventHandle> handle;
};

TEST(DozivApp, LeavesNothingBehindAndCanBeMadeAgain) {
    // Made outside the loop, so it reports only after both apps are gone.
    const LeakCheck leaks;
    for (int round = 0; round < 2; ++round) {
        TestApp test;
        EXPECT_EQ(Entity::root()->childCount(), 0);
        // The second round would find the first one's hoarder here, had it survived.
        EXPECT_FALSE(Hoarder::singleton());

        const auto hoarder = New<Hoarder>();
        // Stays suspended in a wait of 1000 seconds, which the end of the app must cut short.
        hoarder->WaitLong();
        // A cycle: the hoarder holds the handle, and the event's callback holds the hoarder. The
        // lines below likewise leave queues holding callbacks that refer to the queue's owner or
        // to the app.
        hoarder->handle = TimeMgr::singleton()->AddEvent(1, [hoarder] {});
        TimeMgr::singleton()->NextFrame([time = TimeMgr::singleton()] {});
        MainThreadLogic::singleton()->AddRun([queue = MainThreadLogic::singleton()] {});
        TaskContext::Current()->Post([app = test.app] {});
        Entity::root()->AddChild("player")->AddComponent<Componant>();
        ResTimerMgr::singleton()->Add(1, TimerMgr::singleton()->CreateCalculagraph(TimeInfo(), -1, -1));
        PluginMgr::singleton()->MakeAllPlugins();
    }
    EXPECT_EQ(leaks.Report(), "");
    EXPECT_TRUE(SingletonMgr::Instances().empty());
}

TEST_F(FrameworkTest, DestroyMayEndInTheMiddleOfAFrame) {
    // The rest of the frame still has to run after the app is destroyed from within it.
    TimeMgr::singleton()->NextFrame([this] { app->Destroy(); });
    Frame();
    EXPECT_FALSE(DozivApp::singleton());
}

// Each priority makes a type of its own, and so a singleton of its own.
template <int Priority>
struct Ranked : Singleton<Ranked<Priority>> {
    static constexpr int clearPriority = Priority;

    explicit Ranked(Action<> onClear) : onClear(std::move(onClear)) {}
    void ClearSingleton() override { onClear(); }

    Action<> onClear;
};

TEST_F(FrameworkTest, SingletonsAreClearedByPriorityDespiteFailures) {
    Trace trace;
    // Made in another order than they are cleared in: -2, then -1, which throws, then 5. The
    // failure is logged, does not stop the rest, and leaves no instance behind.
    New<Ranked<-2>>(trace.Adds("first"));
    New<Ranked<5>>(trace.Adds("last"));
    New<Ranked<-1>>(Boom);
    app->Destroy().Result();
    EXPECT_EQ(trace.Take(), "first last");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(".ClearSingleton error:")));
    EXPECT_FALSE(Ranked<-1>::singleton());
}

struct Lonely : SingletonComponant<Lonely> {
    explicit Lonely(bool fail = false) {
        if (fail)
            Boom();
    }
};

TEST_F(FrameworkTest, TheNewestLivingInstanceIsTheSingleton) {
    const auto first = Entity::root()->AddComponent<Lonely>();
    const auto second = Entity::root()->AddComponent<Lonely>();
    log.ExpectError("Lonely repeat s_singleton error!");
    // Destroying the older instance must not clear the reference, which already points to the
    // newer one.
    first->DestroyImmediately();
    EXPECT_EQ(Lonely::singleton(), second);
    second->DestroyImmediately();
    EXPECT_TRUE(Lonely::singleton().IsNull());

    // By the time the constructor throws, the base is already built; the half-made object must not
    // remain as the singleton.
    EXPECT_ERROR(New<Lonely>(true), General);
    EXPECT_TRUE(Lonely::singleton().IsNull());
}

} // namespace
} // namespace game
