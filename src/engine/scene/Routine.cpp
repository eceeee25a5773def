/*
 * Steps coroutines through the frames. A co_await in a routine reaches an await_transform
 * overload, which either records a wait in the handle or makes another routine the innermost
 * frame. ResumeIfDue tests that wait in each pass, and Resume then runs the innermost frame until
 * the chain waits again or ends.
 */
#include "engine/scene/Routine.h"

#include "base/Log.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Operation.h"

namespace game {

using Kind = RoutineWait::Kind;

RoutineWait NextFrame() {
    return {Kind::Frame, 0, {}};
}

RoutineWait EndOfFrame() {
    return {Kind::EndOfFrame, 0, {}};
}

RoutineWait Seconds(float seconds) {
    return {Kind::Seconds, seconds, {}};
}

RoutineWait RealSeconds(float seconds) {
    return {Kind::RealSeconds, seconds, {}};
}

RoutineWait Until(std::function<bool()> condition) {
    return {Kind::Condition, 0, std::move(condition)};
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

auto Routine::promise_type::await_transform(RoutineWait wait) -> Pause {
    handle->Await(std::move(wait));
    return {};
}

auto Routine::promise_type::await_transform(const Ref<Operation>& operation) -> Pause {
    // The lambda holds its own reference, so the operation lives as long as the wait.
    return PauseUnless([operation] { return operation->done(); });
}

auto Routine::promise_type::await_transform(const Ref<RoutineHandle>& other) -> Pause {
    return PauseUnless([other] { return !other || !other->running(); });
}

auto Routine::promise_type::await_transform(Routine inner) -> Nested {
    if (!inner.frame)
        Throw(ErrorKind::InvalidOperation, "a routine runs only once");
    inner.frame.promise().handle = handle;
    // Links the frames as a stack: the inner one remembers its caller and becomes the one that
    // Resume runs next.
    inner.frame.promise().caller = std::exchange(handle->innermost, inner.frame);
    return {{}, std::move(inner)};
}

auto Routine::promise_type::PauseUnless(std::function<bool()> over) -> Pause {
    // Already over, so the routine goes on without suspending.
    if (over())
        return {{}, true};
    return await_transform(Until(std::move(over)));
}

void Routine::promise_type::Nested::await_resume() const {
    if (const std::exception_ptr& failure = inner.frame.promise().failure)
        std::rethrow_exception(failure);
}

RoutineHandle::RoutineHandle(Ref<Component> owner, Routine routine)
    : owner(std::move(owner)), outermost(std::exchange(routine.frame, {})), innermost(outermost) {
    if (!outermost)
        Throw(ErrorKind::InvalidOperation, "a routine runs only once");
    outermost.promise().handle = this;
}

RoutineHandle::~RoutineHandle() = default;

void RoutineHandle::Stop() {
    ended = true;
    // A running frame must not be destroyed, so only `ended` is set and Resume or ResumeIfDue
    // calls Stop again afterwards. An empty `outermost` means the cleanup has been done, which
    // keeps routineCount from dropping twice.
    if (executing || !outermost)
        return;
    // Releasing the owner or the frame's locals may drop the last other reference to this handle.
    const Ref<RoutineHandle> self = this;
    const Ref<Component> formerOwner = std::move(owner);
    --formerOwner->life.routineCount;
    wait = {};
    std::exchange(outermost, {}).destroy(); // each frame owns the one it awaits
}

void RoutineHandle::Await(RoutineWait next) {
    wait = std::move(next);
    waitFrame = GameTime::frame();
    // Seconds(0.5) awaited at game time 10 is due at 10.5. The other kinds do not read dueTime,
    // apart from RealSeconds.
    dueTime = wait.seconds + (wait.kind == Kind::Seconds ? GameTime::now() : GameTime::real());
}

bool RoutineHandle::IsDue(bool atEndOfFrame) const {
    // The pass at the end of the frame serves only EndOfFrame waits, and the ordinary pass only
    // the others.
    if (atEndOfFrame || wait.kind == Kind::EndOfFrame)
        return atEndOfFrame && wait.kind == Kind::EndOfFrame;
    if (wait.kind == Kind::Condition)
        return wait.condition();
    // Even Seconds(0) waits for a later frame.
    if (GameTime::frame() == waitFrame)
        return false;
    // Sums of frame lengths fall a hair short of round numbers.
    constexpr double Slack = 1e-6;
    return wait.kind == Kind::Frame ||
           (wait.kind == Kind::Seconds ? GameTime::now() : GameTime::real()) + Slack >= dueTime;
}

void RoutineHandle::ResumeIfDue(bool atEndOfFrame) {
    if (ended)
        return;
    bool due = false;
    executing = true; // a condition may stop its own routine
    const bool tested = RunGuarded("a routine's condition", [&] { due = IsDue(atEndOfFrame); });
    executing = false;
    if (ended || !tested)
        Stop();
    else if (due)
        Resume();
}

void RoutineHandle::Resume() {
    executing = true;
    while (!ended) {
        const Routine::Frame current = innermost;
        current.resume();
        // A finished frame hands over to its caller within the same pass, and without a caller the
        // routine ends. If `innermost` changed instead, a nested routine was awaited and starts at
        // once. If it did not, the frame has reached a wait.
        if (current.done()) {
            innermost = current.promise().caller;
            ended = ended || !innermost;
        } else if (innermost == current) {
            break;
        }
    }
    executing = false;
    if (!ended)
        return;
    // The failure is stored in the frame, so it must be read before Stop destroys it.
    if (const std::exception_ptr failure = outermost.promise().failure)
        console::Error("routine of " + owner->ClassName() + " on " + owner->node()->Path() + ": " + ErrorText(failure));
    Stop();
}

} // namespace game
