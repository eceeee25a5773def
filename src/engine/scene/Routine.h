#pragma once

// A routine is a coroutine that a component steps through the frames:
//
//     Routine Door::Blink() {
//         co_await Seconds(0.5f);
//         co_await Fade();            // another routine
//         co_await LoadAsync();       // a task or an Operation
//     }
//     blinking = StartRoutine(Blink());
//
// Unlike a task it does nothing until it is started, can be stopped, and ends with its node. A routine that is
// stopped is not resumed again; its locals are destroyed. A failure travels to the routine that awaits it, and from
// the outermost one to the log. As with tasks, a member routine keeps its object alive and parameters own their values.
// Frames and handles take their memory from kept blocks (KeptBlocks.h), so a routine started again and again, such as
// a pause after each attack, allocates nothing once warm.

#include "base/KeptBlocks.h"
#include "base/Task.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace game {

class Component;
class Operation;
class RoutineHandle;

/// What a routine waits for. Every wait lasts at least until the next pass over the routines.
struct RoutineWait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };
    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Until the updates of the next frame have run.
RoutineWait NextFrame();
/// Until layout and drawing are done: in this frame, unless they are done already.
RoutineWait EndOfFrame();
/// Game time, which follows the time scale.
RoutineWait Seconds(float seconds);
RoutineWait RealSeconds(float seconds);
/// Tested once a frame.
RoutineWait Until(std::function<bool()> condition);

class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

private:
    friend class RoutineHandle;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A routine that was started.
class RoutineHandle final : public Object {
public:
    RoutineHandle(Ref<Component> owner, Routine routine);
    ~RoutineHandle() override;

    bool running() const { return !ended; }
    /// From inside the routine, it takes effect at the next wait.
    void Stop();

private:
    friend class Component;
    friend class Engine;
    friend class Routine::promise_type;

    void Await(RoutineWait next);
    void ResumeIfDue(bool atEndOfFrame);
    bool IsDue(bool atEndOfFrame) const;
    void Resume();

    Ref<Component> owner;
    Routine::Frame outermost;
    Routine::Frame innermost;
    RoutineWait wait;
    double dueTime = 0;
    int waitFrame = 0;
    bool executing = false;
    bool ended = false;
};

class Routine::promise_type {
    struct Pause : std::suspend_always {
        bool await_ready() const noexcept { return over; }
        bool over = false;
    };
    template <class T>
    struct TaskPause : Pause {
        T await_resume() { return task.Result(); }
        Task<T> task;
    };
    struct Nested : std::suspend_always {
        void await_resume() const;
        Routine inner;
    };

public:
    template <class... Parameters>
    promise_type(Parameters&... parameters) : self(CoroutineObject(parameters...)) {}

    static void* operator new(std::size_t size) { return kept::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { kept::Give(frame, size); }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(RoutineWait wait);
    Pause await_transform(const Ref<Operation>& operation);
    /// Waits for a routine that runs by itself.
    Pause await_transform(const Ref<RoutineHandle>& other);
    Nested await_transform(Routine inner);
    template <class T>
    TaskPause<T> await_transform(Task<T> task) {
        return {PauseUnless([task] { return task.IsCompleted(); }), task};
    }

private:
    friend class RoutineHandle;
    Pause PauseUnless(std::function<bool()> over);

    Ref<Object> self;
    RoutineHandle* handle = nullptr;
    Frame caller;
    std::exception_ptr failure;
};

} // namespace game

template <class... Parameters>
struct std::coroutine_traits<game::Routine, Parameters...> {
    static_assert(game::SafeCoroutineParameters<Parameters...>, "a routine takes owning values only, like a task");
    using promise_type = game::Routine::promise_type;
};
