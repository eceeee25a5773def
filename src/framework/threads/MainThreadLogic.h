#pragma once

// All game logic runs on the main thread. Other threads hand work to it here, and the frame runs it:
//
//     MainThreadLogic::singleton()->AddRun([result] { ... });
//
// A thread that may outlive the framework should hold on to the queue rather than ask for it each time. What is added
// after the framework was destroyed is dropped.

#include "base/TaskState.h"
#include "framework/Singleton.h"
#include "framework/collections/Pool.h"
#include "framework/threads/ActionQueue.h"

namespace game {

class ThreadLogic : public TaskContext {
public:
    /// Any thread. An empty action is ignored.
    void AddRun(Action<> runFun) { mRunFuns.Add(std::move(runFun)); }
    void Post(Action<> action) override { AddRun(std::move(action)); }

    /// Runs actions until none is left, also those added meanwhile. A failure is logged and the next one follows.
    void UpdateRun();

protected:
    ActionQueue mRunFuns;
};

class MainThreadLogic : public ReplaceableSingleton<MainThreadLogic, ThreadLogic> {
public:
    explicit MainThreadLogic(int pool_max_count) : _pool_2K(2048, pool_max_count) {}

    void SetMainThreadUseCurThread() { update_thread = std::this_thread::get_id(); }
    /// False on every thread until the main thread is known.
    bool isMainThread() const { return update_thread.load() == std::this_thread::get_id(); }
    /// Marks the places that need the main thread. It enforces nothing.
    static void CheckMainThread() {}

    /// Buffers of 2,048 bytes for the network code. They live as long as this object.
    ArrayPool<uint8_t>& pool_2K() { return _pool_2K; }

    void ClearSingleton() override;

private:
    std::atomic<std::thread::id> update_thread;
    ArrayPool<uint8_t> _pool_2K;
};

} // namespace game
