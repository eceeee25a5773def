/*
 * Runs jobs on a set of threads that grows and shrinks. AddTask queues a job in the shared state
 * and wakes the workers; a woken worker makes a pass, taking jobs one at a time and running them
 * outside the lock. One mutex guards the queue and the running count, while the list of workers
 * has no lock and belongs to the owner. The threads hold the shared state themselves, so Dispose
 * can leave them to finish and hand their futures to a process-wide list, which JoinDisposed
 * empties.
 */
#include "framework/threads/TaskMgr.h"

#include "base/Log.h"
#include "base/ThreadName.h"
#include "framework/log/MyLog.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace game {

namespace {

constexpr int mMaxLifeTime = 30;
constexpr std::chrono::milliseconds PollInterval{100};

class Worker : public Object, public IWorker {};

class FunctionTask : public Object, public ITask {
public:
    explicit FunctionTask(Action<IWorker&> function) : mFun(std::move(function)) {}

    void Run(IWorker& worker) override { mFun(worker); }
    std::string ToString() const override { return CallbackName(mFun); }

private:
    Action<IWorker&> mFun;
};

/// The threads that no pool waits for any more. Dropping the future of a thread joins it.
struct DisposedThreads {
    std::mutex mutex;
    std::vector<std::future<void>> threads;
};

DisposedThreads& TheDisposedThreads() {
    static DisposedThreads disposed;
    return disposed;
}

bool HasEnded(const std::future<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

/// What a pool shares with its threads, which may outlive it.
struct TaskMgr::Shared {
    void RunThread(IWorker& worker) {
        while (BeginPass(worker))
            RunPass(worker);
        RunHook(worker, "OnClose", &IWorker::OnClose);
    }

    // Sleeps until there is a job or a request to exit, but for 100 ms at most. A timeout starts a
    // pass too, so the update hooks also run on an idle worker.
    bool BeginPass(const IWorker& worker) {
        std::unique_lock lock(mutex);
        mEvent.wait_for(lock, PollInterval, [&] { return !mTasks.empty() || worker.willExit; });
        return !worker.willExit;
    }

    void RunPass(IWorker& worker) {
        RunHook(worker, "OnProUpdate", &IWorker::OnProUpdate);
        bool working = false;
        while (const Ref<ITask> task = FatchTask(worker, working)) {
            try {
                task->Run(worker);
            } catch (const std::exception& error) {
                RunGuarded("OnExcTaskError", [&] { worker.OnExcTaskError(task, error); });
            }
        }
        RunHook(worker, "OnAfterUpdate", &IWorker::OnAfterUpdate);
        const std::lock_guard lock(mutex);
        // Takes back what FatchTask added: 1 if this pass ran a job, otherwise 0. WaitAllFinish is
        // woken here, once per pass and not after each job.
        runningWorkers -= working;
        progress.notify_all();
    }

    /// A worker counts as running from its first job to the end of the pass, so an idle pass delays nothing.
    Ref<ITask> FatchTask(const IWorker& worker, bool& working) {
        const std::lock_guard lock(mutex);
        // Checked before each job, so a worker told to exit leaves the remaining ones queued.
        if (mTasks.empty() || worker.willExit)
            return nullptr;
        // `exchange` returns the old flag, so the first job of a pass adds 1 and later ones add 0.
        // Counting under the same lock as the pop keeps the pool from looking idle between the
        // two.
        runningWorkers += !std::exchange(working, true);
        Ref<ITask> task = std::move(mTasks.front());
        mTasks.pop_front();
        return task;
    }

    // Turns a hook's exception into a call of OnError, so that the loop in RunThread goes on.
    static void RunHook(IWorker& worker, std::string_view name, void (IWorker::*hook)()) {
        try {
            (worker.*hook)();
        } catch (const std::exception& error) {
            RunGuarded("OnError", [&] { worker.OnError(name, error); });
        }
    }

    void TellToExit(IWorker& worker) {
        const std::lock_guard lock(mutex);
        // Set under the mutex: otherwise a worker that has just tested its condition, but does not
        // sleep yet, would miss the wake-up.
        worker.willExit = true;
        mEvent.notify_all();
    }

    // The caller holds the mutex.
    bool IsIdle() const { return mTasks.empty() && runningWorkers == 0; }

    std::mutex mutex;
    std::condition_variable mEvent;
    std::condition_variable progress;
    std::deque<Ref<ITask>> mTasks;
    int runningWorkers = 0;
    // In seconds of curTime. Atomic, because AddTask writes it before taking the mutex.
    std::atomic<int> mLastExcTime = 0;
};

// The owner's side of one thread: the worker to signal it through, and the future to test or join
// it with.
struct TaskMgr::ThreadWorker {
    Ref<IWorker> worker;
    std::future<void> mThread;
};

TaskMgr::TaskMgr(int minWorkers, int maxWorkers) : TaskMgr(nullptr, minWorkers, maxWorkers) {}

TaskMgr::TaskMgr(Ref<IWorkerCreater> creater, int minWorkers, int maxWorkers)
    : creater(std::move(creater)), mMinWorkers(minWorkers), mMaxWorkers(maxWorkers),
      shared(std::make_shared<Shared>()) {}

TaskMgr::~TaskMgr() {
    Dispose();
}

void TaskMgr::Start() {
    for (int i = 0; i < mMinWorkers; ++i)
        AddWorker();
}

void TaskMgr::AddWorker() {
    const Ref<IWorker> worker = creater ? creater->Create() : New<Worker>();
    // Captures the shared state and the worker but not the TaskMgr, which may be gone while the
    // thread still runs.
    auto run = [shared = std::shared_ptr<Shared>(shared), worker = Ref<IWorker>(worker)]() mutable {
        // Moved out, so that they go when the thread ends and not when somebody gets round to joining it.
        const auto pool = std::move(shared);
        const auto own = std::move(worker);
        NameThisThread("worker");
        pool->RunThread(*own);
    };
    mWorkers.push_back({worker, std::async(std::launch::async, std::move(run))});
}

void TaskMgr::AddTask(Ref<ITask> task) {
    if (!task)
        ThrowNullReference();
    shared->mLastExcTime = curTime();
    const std::lock_guard lock(shared->mutex);
    shared->mTasks.push_back(std::move(task));
    shared->mEvent.notify_all();
}

void TaskMgr::AddTask(Action<IWorker&> function) {
    AddTask(New<FunctionTask>(std::move(function)));
}

int TaskMgr::waitTaskCount() const {
    const std::lock_guard lock(shared->mutex);
    return static_cast<int>(shared->mTasks.size());
}

bool TaskMgr::hasTaskWorking() const {
    const std::lock_guard lock(shared->mutex);
    return !shared->IsIdle();
}

int TaskMgr::workerCount() const {
    return static_cast<int>(std::ranges::count_if(mWorkers, [](const ThreadWorker& w) { return !w.worker->willExit; }));
}

int TaskMgr::curTime() {
    const Ref<TimeMgr> time = TimeMgr::singleton();
    return time ? time->runSecond() : static_cast<int>(Clock::Current().Elapsed().ticks() / TimeSpan::TicksPerSecond);
}

void TaskMgr::Update() {
    // Only ended threads are erased, since dropping the future of a running one would block the
    // frame until it ends.
    std::erase_if(mWorkers, [](const ThreadWorker& worker) { return HasEnded(worker.mThread); });
    const int live = workerCount();
    if (const int waiting = waitTaskCount(); waiting > 0) {
        // With 2 live workers, 5 waiting jobs and a maximum of 4, this Update adds a third worker
        // and the next one a fourth, if enough jobs still wait.
        if (live < waiting && live < mMaxWorkers)
            AddWorker();
        shared->mLastExcTime = curTime();
    } else if (live > mMinWorkers && curTime() - shared->mLastExcTime >= mMaxLifeTime) {
        // The queue is empty, but a long job may still be running; it starts the 30 seconds
        // afresh.
        if (hasTaskWorking())
            shared->mLastExcTime = curTime();
        else
            RetireLastWorker();
    }
}

// Picks the newest worker not yet told to exit. Its entry stays in the list until Update finds the
// thread ended.
void TaskMgr::RetireLastWorker() {
    const auto last =
        std::find_if(mWorkers.rbegin(), mWorkers.rend(), [](const auto& w) { return !w.worker->willExit; });
    if (last != mWorkers.rend())
        shared->TellToExit(*last->worker);
}

void TaskMgr::WaitAllFinish(const Action<>& update) {
    while (hasTaskWorking()) {
        // The owner's thread is held here, so the pool has to grow from inside this loop.
        if (waitTaskCount() > 0)
            Update();
        {
            std::unique_lock lock(shared->mutex);
            shared->progress.wait_for(lock, PollInterval, [this] { return shared->IsIdle(); });
        }
        Invoke(update);
    }
}

void TaskMgr::NotifyStop() {
    for (const ThreadWorker& worker : mWorkers)
        shared->TellToExit(*worker.worker);
}

void TaskMgr::Stop(bool bWaitFinish) {
    if (bWaitFinish)
        WaitAllFinish();
    NotifyStop();
    // The futures come from `std::async`, so destroying them joins the threads.
    mWorkers.clear();
}

void TaskMgr::Dispose() {
    NotifyStop();
    if (mWorkers.empty())
        return;
    // Declared before the lock, so the worker references left in it are released after the mutex.
    std::vector<ThreadWorker> disposedWorkers = std::exchange(mWorkers, {});
    DisposedThreads& disposed = TheDisposedThreads();
    const std::lock_guard lock(disposed.mutex);
    std::erase_if(disposed.threads, HasEnded);
    for (ThreadWorker& worker : disposedWorkers)
        disposed.threads.push_back(std::move(worker.mThread));
}

void TaskMgr::JoinDisposed() {
    // Joined after the lock, since an ending job may dispose another pool.
    std::vector<std::future<void>> threads;
    const std::lock_guard lock(TheDisposedThreads().mutex);
    threads.swap(TheDisposedThreads().threads);
}

} // namespace game
