#pragma once

// A pool of worker threads for work that must not stall the frame. It grows by one thread per Update while jobs wait,
// and lets the extra ones go after 30 idle seconds. Jobs return nothing: they complete a TaskSource or post to
// MainThreadLogic.
//
// AddTask and the two counts are safe on any thread; the rest belongs to the owner's.

#include "base/Callback.h"
#include "framework/threads/Worker.h"

#include <memory>
#include <vector>

namespace game {

class TaskMgr : public Object {
public:
    TaskMgr(int minWorkers, int maxWorkers);
    TaskMgr(Ref<IWorkerCreater> creater, int minWorkers, int maxWorkers);
    ~TaskMgr() override;

    /// Starts the minimum number of workers. A pool is started once.
    void Start();
    void AddTask(Ref<ITask> task);
    void AddTask(Action<IWorker&> function);

    int waitTaskCount() const;
    /// Jobs are queued or running.
    bool hasTaskWorking() const;
    /// Workers that have not been told to end.
    int workerCount() const;
    /// Whole seconds of the framework's run time, or of the device's steady clock while there is none: what a worker's
    /// idle life is measured on, so that a step of the device's clock neither ends it early nor keeps it.
    static int curTime();

    /// Grows and shrinks the pool; call it every frame.
    void Update();
    /// Blocks until the pool is idle, calling `update` at least ten times a second.
    void WaitAllFinish(const Action<>& update = {});

    /// Tells the workers to end after their current job. Queued jobs stay queued.
    void NotifyStop();
    /// NotifyStop, after WaitAllFinish if asked to; returns when all threads have ended.
    void Stop(bool bWaitFinish);
    /// NotifyStop without waiting. Whatever the workers use lives until the last of them has ended.
    void Dispose();

    /// Waits for the threads of all pools that were disposed or dropped. This also happens when the process ends.
    static void JoinDisposed();

private:
    struct Shared;
    struct ThreadWorker;

    void AddWorker();
    void RetireLastWorker();

    const Ref<IWorkerCreater> creater;
    const int mMinWorkers;
    const int mMaxWorkers;
    const std::shared_ptr<Shared> shared;
    /// Oldest first.
    std::vector<ThreadWorker> mWorkers;
};

} // namespace game
