#pragma once

// The untyped machinery under Task.h, and the two things a frame loop needs of it. A task's state and a coroutine's
// frame take their memory from kept blocks (KeptBlocks.h), so a task made again and again allocates nothing once warm.

#include "base/KeptBlocks.h"
#include "base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace game {

/// The way back to a thread, for waits that began there and ended elsewhere.
class TaskContext : public Object {
public:
    /// Called from any thread; `action` is later run, or dropped, on the context's own.
    virtual void Post(std::function<void()> action) = 0;

    /// Makes `context`, which may be null, the calling thread's own.
    static void SetCurrent(Ref<TaskContext> context);
    static Ref<TaskContext> Current();
};

/// Destroys every coroutine that the calling thread left waiting, and with it whatever it kept alive.
void DestroyWaitingTasks();

namespace detail {

class TaskState : public Object {
public:
    ~TaskState() override;

    bool IsCompleted() const { return phase.load(std::memory_order_acquire) == Phase::Completed; }
    bool IsFaulted() const { return IsCompleted() && error; }
    std::exception_ptr TakeNoteOfError();

    /// Wins the right to store a result and Finish; only the first caller does.
    bool Claim() { return !claimed.exchange(true); }
    void Finish(std::exception_ptr failure = nullptr) noexcept;
    bool TryFinish(std::exception_ptr failure);
    /// Drops the waiters of a task that can no longer end. Does nothing to one that has.
    void Abandon() noexcept;

    void Then(std::function<void()> callback);
    /// False when the task has ended meanwhile and the frame should go straight on.
    bool Suspend(std::coroutine_handle<> frame);

private:
    enum class Phase { Running, Completed, Abandoned };

    struct Waiter {
        std::function<void()> callback;
        Ref<TaskContext> context;
        std::thread::id thread;
    };

    void End(Phase outcome) noexcept;

    std::mutex mutex;
    std::atomic<Phase> phase = Phase::Running;
    std::atomic<bool> claimed = false;
    std::atomic<bool> errorNoted = false;
    std::exception_ptr error;
    std::vector<Waiter> waiters;
};

/// Shared by the copies of a TaskSource.
class TaskProducer : public Object {
public:
    explicit TaskProducer(Ref<TaskState> state) : state(std::move(state)) {}
    ~TaskProducer() override { state->Abandon(); }

    const Ref<TaskState> state;
};

void RequireFirstCompletion(bool wasFirst);

class TaskPromiseBase {
public:
    /// The coroutine's frame.
    static void* operator new(std::size_t size) { return kept::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { kept::Give(frame, size); }

    TaskPromiseBase(Ref<TaskState> state, Ref<Object> self);
    ~TaskPromiseBase();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() noexcept;

protected:
    const Ref<TaskState> state;

private:
    const Ref<Object> self;
    std::exception_ptr failure;
};

} // namespace detail

} // namespace game
