/*
 * Ends tasks and sets their waiters going. Then and Suspend list a waiter under the state's mutex;
 * End takes the whole list and runs each waiter, or posts it to the context of its own thread. A
 * waiting coroutine is held by a Suspension inside its callback, so dropping the callback destroys
 * the frame. The promise in that frame then abandons its own state, which passes the end on to the
 * frames waiting for that one.
 */
#include "base/TaskState.h"

#include "base/Log.h"

#include <list>

namespace game {

namespace {

// Each thread has its own; a waiter records the one current when it starts to wait.
thread_local Ref<TaskContext> currentContext;

/// A suspended coroutine. Whoever holds the last reference without resuming it destroys the frame.
class Suspension : public Object {
public:
    explicit Suspension(std::coroutine_handle<> frame) {
        const std::lock_guard lock(All().mutex);
        entry = All().waiting.insert(All().waiting.end(), {frame, std::this_thread::get_id()});
    }
    ~Suspension() override {
        // The frame is destroyed last and outside the lock, because its locals may hold other
        // Suspensions whose destructors lock the same mutex.
        const std::coroutine_handle<> frame = Take();
        {
            const std::lock_guard lock(All().mutex);
            All().waiting.erase(entry);
        }
        if (frame)
            frame.destroy();
    }

    /// The frame, unless it has been resumed or destroyed already.
    std::coroutine_handle<> Take() {
        const std::lock_guard lock(All().mutex);
        // Resuming, the destructor and TakeAllOfThisThread all compete for the frame. The exchange
        // under the lock gives it to just one of them, so it is never destroyed twice.
        return std::exchange(entry->frame, nullptr);
    }

    static std::vector<std::coroutine_handle<>> TakeAllOfThisThread() {
        std::vector<std::coroutine_handle<>> frames;
        const std::lock_guard lock(All().mutex);
        // The emptied entries stay listed, as each Suspension still holds an iterator to its own
        // and erases it later.
        for (Entry& waiting : All().waiting)
            if (waiting.frame && waiting.thread == std::this_thread::get_id())
                frames.push_back(std::exchange(waiting.frame, nullptr));
        return frames;
    }

private:
    struct Entry {
        std::coroutine_handle<> frame;
        std::thread::id thread;
    };
    struct Registry {
        std::mutex mutex;
        // A list, so that the iterators kept by Suspensions survive other insertions and removals.
        std::list<Entry> waiting;
    };

    static Registry& All() {
        // Never destroyed: frames may still be dropped by static destructors.
        static Registry& registry = *new Registry;
        return registry;
    }

    std::list<Entry>::iterator entry;
};

} // namespace

void TaskContext::SetCurrent(Ref<TaskContext> context) {
    currentContext = std::move(context);
}

Ref<TaskContext> TaskContext::Current() {
    return currentContext;
}

void DestroyWaitingTasks() {
    // A destructor inside a frame may start another wait.
    for (auto frames = Suspension::TakeAllOfThisThread(); !frames.empty(); frames = Suspension::TakeAllOfThisThread())
        for (const std::coroutine_handle<> frame : frames)
            frame.destroy();
}

namespace detail {

TaskState::~TaskState() {
    if (error && !errorNoted)
        console::Error("unobserved task failure: " + ErrorText(error));
}

std::exception_ptr TaskState::TakeNoteOfError() {
    // Asking too early does not count as noting, so a failure that comes later is still logged.
    if (!IsCompleted())
        return nullptr;
    errorNoted = true;
    return error;
}

void TaskState::Finish(std::exception_ptr failure) noexcept {
    error = std::move(failure);
    End(Phase::Completed);
}

bool TaskState::TryFinish(std::exception_ptr failure) {
    if (!Claim())
        return false;
    Finish(std::move(failure));
    return true;
}

void TaskState::Abandon() noexcept {
    // The promise's destructor calls this after a normal end too, when the phase is no longer
    // Running and nothing must happen.
    if (phase.load() == Phase::Running)
        End(Phase::Abandoned);
}

void TaskState::End(Phase outcome) noexcept {
    // A waiter may drop the last other reference to this state while the loop runs.
    const Ref<TaskState> self(this);
    std::vector<Waiter> ended;
    {
        const std::lock_guard lock(mutex);
        phase = outcome;
        // Taken out under the lock but run after it, since a waiter may call back into this state
        // and lock the mutex again.
        ended.swap(waiters);
    }
    for (Waiter& waiter : ended) {
        // An abandoned waiter goes home as well, so that its frame is destroyed on the thread that owns its objects.
        std::function<void()> action = std::exchange(waiter.callback, nullptr);
        // The empty body never calls the old callback; destroying this action is what releases the
        // Suspension and its frame.
        if (outcome == Phase::Abandoned)
            action = [dropped = std::move(action)] {};
        // A waiter that recorded no context runs right here, whichever thread ends the task.
        if (waiter.context && waiter.thread != std::this_thread::get_id())
            RunGuarded("task context", [&] { waiter.context->Post(std::move(action)); });
        else
            RunGuarded("task callback", action);
    }
}

void TaskState::Then(std::function<void()> callback) {
    {
        const std::lock_guard lock(mutex);
        if (phase == Phase::Running) {
            waiters.push_back({std::move(callback), currentContext, std::this_thread::get_id()});
            return;
        }
    }
    // Runs outside the lock; for an abandoned task the callback is dropped uncalled.
    if (IsCompleted())
        RunGuarded("task callback", callback);
}

bool TaskState::Suspend(std::coroutine_handle<> frame) {
    // From the moment the waiter is listed another thread may run the frame, which may hold the last reference to us.
    const Ref<TaskState> self(this);
    std::unique_lock lock(mutex);
    // False makes the coroutine carry on at once instead of suspending.
    if (phase == Phase::Completed)
        return false;
    if (phase == Phase::Abandoned) {
        lock.unlock();
        frame.destroy();
        // True, because the frame is gone and must not be resumed.
        return true;
    }
    // Copies of the callback share one Suspension. Take gives null if DestroyWaitingTasks got to
    // the frame first.
    auto resume = [suspension = NewUncounted<Suspension>(frame)] {
        if (const std::coroutine_handle<> waiting = suspension->Take())
            waiting.resume();
    };
    waiters.push_back({std::move(resume), currentContext, std::this_thread::get_id()});
    return true;
}

void RequireFirstCompletion(bool wasFirst) {
    if (!wasFirst)
        Throw(ErrorKind::InvalidOperation, "the task is already complete");
}

TaskPromiseBase::TaskPromiseBase(Ref<TaskState> state, Ref<Object> self)
    : state(std::move(state)), self(std::move(self)) {}

TaskPromiseBase::~TaskPromiseBase() {
    state->Abandon();
}

std::suspend_never TaskPromiseBase::final_suspend() noexcept {
    // Waiters run in here while the frame still holds its parameters and `self`; as it does not
    // suspend afterwards, the frame then frees itself.
    state->Finish(std::move(failure));
    return {};
}

void TaskPromiseBase::unhandled_exception() noexcept {
    // Only kept here; final_suspend hands it to the state.
    failure = std::current_exception();
}

} // namespace detail

} // namespace game
