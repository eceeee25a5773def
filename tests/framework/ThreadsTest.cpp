/*
 * Checks how work moves between threads and the main thread's frames. Other threads hand callbacks
 * to the queue or to the task context, and those callbacks run when the test calls Frame, RunUntil
 * or UpdateRun. Worker pools run jobs on their own threads, and a latch holds a job still while
 * the test looks at the pool. The trace has no lock, so a test reads it only after a join, a stop
 * or a frame has put the writing behind it.
 */
#include "framework/threads/MainThreadLogic.h"
#include "framework/threads/TaskMgr.h"
#include "framework/threads/ThreadSafeDisposable.h"
#include "framework/time/TimeMgr.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/Trace.h"

#include <latch>
#include <thread>

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct ThreadsTest : FrameworkTest {
    Trace trace;
    Ref<MainThreadLogic> queue = MainThreadLogic::singleton();
    Ref<TaskContext> context = TaskContext::Current();
};

// The counters are plain ints because only the posted callbacks change them, and those must run on
// the main thread, where RunUntil also reads them. Order is promised for each posting thread by
// itself, not between threads.
TEST_F(ThreadsTest, WorkFromManyThreadsArrivesOnceAndInOrder) {
    constexpr int Threads = 4, Posts = 2000;
    int next[Threads] = {};
    int arrived = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < Threads; ++thread)
        threads.emplace_back([&, thread] {
            EXPECT_FALSE(MainThreadLogic::singleton()->isMainThread());
            // Even threads post straight to the queue and odd ones through the context, so both
            // ways are loaded at once.
            const Ref<TaskContext> way = thread % 2 ? context : Ref<TaskContext>(queue);
            for (int i = 0; i < Posts; ++i)
                way->Post([&, thread, i] {
                    EXPECT_TRUE(queue->isMainThread());
                    EXPECT_EQ(next[thread]++, i);
                    ++arrived;
                });
        });
    RunUntil([&] { return arrived >= Threads * Posts; });
    // Clearing the vector joins the threads. The frame after it gives a callback delivered twice
    // the chance to show as a count above 8000.
    threads.clear();
    Frame();
    EXPECT_EQ(arrived, Threads * Posts);
}

// The queue goes on after a failure and even runs work added during the same pass, before the
// context gets its turn. The context breaks off at its failure and keeps "third" for the next
// frame.
TEST_F(ThreadsTest, AFailureStopsTheContextForTheFrameButNotTheQueue) {
    queue->AddRun(Boom);
    queue->AddRun([&] { queue->AddRun(trace.Adds("nested")); });
    context->Post(trace.Adds("first"));
    context->Post(Boom);
    context->Post(trace.Adds("third"));
    Frame();
    EXPECT_EQ(trace.Take(), "nested first");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("ThreadLogic run fun error:"), StartsWith("asycn target:")));
    Frame();
    EXPECT_EQ(trace.Take(), "third");
}

TEST_F(ThreadsTest, ATimedWaitComesBackThroughTheQueueAndAPlainOneThroughTheContext) {
    const TaskSource<> source;
    TimeMgr::singleton()->WaitAsync(source.task(), 5).Then(trace.Adds("timed"));
    source.task().Then(trace.Adds("plain"));
    // The join makes sure the result is set before the queue is run. UpdateRun alone then brings
    // only the timed continuation; the plain one needs a whole frame.
    std::jthread([&] { source.SetResult(); }).join();
    queue->UpdateRun();
    EXPECT_EQ(trace.Take(), "timed");
    Frame();
    EXPECT_EQ(trace.Take(), "plain");
}

TEST_F(ThreadsTest, ThePoolGrowsByOneAndShrinksAfterThirtyIdleSeconds) {
    const auto pool = New<TaskMgr>(1, 3);
    const auto sizeAfter = [&](double seconds) {
        Frame(seconds);
        pool->Update();
        return pool->workerCount();
    };
    std::latch gate(1);
    // Ten blocked jobs are more than three workers can take, so jobs are still waiting at each
    // update and the pool has cause to grow up to its limit.
    for (int i = 0; i < 10; ++i)
        pool->AddTask([&](IWorker&) { gate.wait(); });
    pool->Start();
    EXPECT_THAT((std::array{sizeAfter(0), sizeAfter(0), sizeAfter(0)}), ElementsAre(2, 3, 3));
    gate.count_down();
    pool->WaitAllFinish();

    std::latch longJob(1);
    pool->AddTask([&](IWorker&) { longJob.wait(); });
    // Waits until a worker has taken the job. The 40 seconds after it then pass with a job
    // running, and they must not count as idle.
    RunUntil([&] { return pool->waitTaskCount() == 0; });
    EXPECT_EQ(sizeAfter(40), 3);
    longJob.count_down();
    pool->WaitAllFinish();
    // Braces evaluate from left to right, so the idle time adds up: 29 seconds keep three workers,
    // the 30th drops one, the next update another, and the last stays as the minimum.
    EXPECT_THAT((std::array{sizeAfter(29), sizeAfter(1), sizeAfter(0), sizeAfter(0)}), ElementsAre(3, 2, 1, 1));
    pool->Stop(false);
}

TEST_F(ThreadsTest, SettingTheDevicesClockIsNoIdleTime) {
    const auto pool = New<TaskMgr>(1, 2);
    std::latch gate(1);
    for (int i = 0; i < 4; ++i)
        pool->AddTask([&](IWorker&) { gate.wait(); });
    pool->Start();
    pool->Update();
    gate.count_down();
    pool->WaitAllFinish();
    // FrameAt moves the wall clock but not the elapsed time, so five hours on the clock leave both
    // workers in place. Frame(30) moves both and ends one.
    FrameAt(clock.LocalNow().AddHours(5));
    pool->Update();
    EXPECT_EQ(pool->workerCount(), 2);
    Frame(30);
    pool->Update();
    EXPECT_EQ(pool->workerCount(), 1);
    pool->Stop(false);
}

TEST_F(ThreadsTest, AWorkerOutlivesFailuresAndKeepsItsData) {
    struct Touchy : Object, IWorker, IWorkerCreater {
        // The creator hands itself out as the worker, which is enough because the pool is limited
        // to one.
        Ref<IWorker> Create() override { return this; }
        void OnClose() override { Boom(); }
    };
    const auto pool = New<TaskMgr>(New<Touchy>(), 1, 1);
    const auto useData = [&](IWorker& worker) {
        // The factory runs only when the worker has no such data yet. A single "made" in the trace
        // shows that the worker and its data survived the failed job in between.
        worker.GetOrCreateData<Object>([&] { return trace.Add("made"), New<Object>(); });
        trace.Add("used");
    };
    pool->Start();
    pool->AddTask(useData);
    pool->AddTask(Boom);
    pool->AddTask(useData);
    pool->Stop(true);
    EXPECT_EQ(trace.Take(), "made used used");
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(StartsWith("Task Task Error: "), StartsWith("Task Error:name OnClose")));
}

TEST_F(ThreadsTest, DisposeNeitherWaitsForAJobNorPullsThePoolFromUnderIt) {
    auto pool = New<TaskMgr>(1, 1);
    std::latch started(1), gate(1);
    pool->Start();
    pool->AddTask([&](IWorker& worker) {
        started.count_down();
        gate.wait();
        trace.Add(worker.willExit ? "told" : "untold");
    });
    pool->AddTask(trace.Adds("queued"));
    started.wait();
    // The job is still blocked on the gate here, so a Dispose that waited for it would hang the
    // test.
    pool->Dispose();
    pool = nullptr;
    gate.count_down();
    // The job uses the latches and the trace of this function, so its thread must have ended
    // before they are read or destroyed. "queued" never runs.
    TaskMgr::JoinDisposed();
    EXPECT_EQ(trace.Take(), "told");
}

struct Handle : ThreadSafeDisposable {
    explicit Handle(Trace* trace) : trace(trace) {}
    // Ref(this) takes and drops a reference during the cleanup, which must not start a second one.
    void OnDispose(bool disposing) override { Ref(this)->trace->Add(disposing ? "disposed" : "forgotten"); }

    Trace* trace;
};

TEST_F(ThreadsTest, AForgottenDisposableIsCleanedUpOnTheMainThread) {
    auto handle = New<Handle>(&trace);
    handle->Dispose();
    handle->Dispose();
    handle = New<Handle>(&trace);
    // The last reference goes on another thread. After the join the trace still holds only
    // "disposed", once for two calls; "forgotten" follows in the next frame.
    std::jthread([&] { handle = nullptr; }).join();
    EXPECT_EQ(trace.Take(), "disposed");
    Frame();
    EXPECT_EQ(trace.Take(), "forgotten");

    // Still queued when the framework goes: the fixture checks that it is freed.
    New<Handle>(&trace);
}

} // namespace
} // namespace game
