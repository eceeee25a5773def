#pragma once

#include "base/TaskState.h"
#include "framework/threads/ActionQueue.h"

namespace game {

/// Brings the main thread's waits back to it when what they waited for ended on another thread.
class OneThreadSynchronizationContext : public TaskContext {
public:
    /// Makes this the calling thread's context.
    void SetSynchronizationContext() { SetCurrent(this); }

    void Post(Action<> callback) override { queue.Add(std::move(callback)); }
    /// Runs the callback at once, on the calling thread.
    void Send(const Action<>& callback) { callback(); }

    /// Runs what was posted. The first failure is logged and leaves the rest for the next frame.
    void Update();
    /// Drops what is posted, now and later, and stops being the calling thread's context.
    void Close();

private:
    ActionQueue queue;
};

} // namespace game
