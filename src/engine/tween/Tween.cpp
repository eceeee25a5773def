/*
 * Runs the life of a tween: delay, start, loops, completion and kill. GoTo is the way in for both
 * the runner and a sequence; it turns a time into a Step, which calls back, reads the start value
 * and shows the state, and then completes the tween if its end is reached. Game code may kill or
 * restart the tween at nearly every point, so the steps check IsStepValid as they go, and Busy
 * puts off dropping the closures until the outermost call is over.
 */
#include "engine/tween/Tween.h"

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace game {

/// Keeps the closures and the target while game code runs.
class Tween::Busy {
public:
    explicit Busy(Tween& tween) : tween(tween), target(tween.target.Lock()) {
        // Counted before the kill below, so that the closures go in the destructor and not in the
        // middle of the constructor.
        ++tween.busy;
        if (tween.bound && !target)
            tween.Kill();
    }
    ~Busy() {
        if (--tween.busy == 0 && tween.IsDestroyed())
            tween.DropClosures();
    }

private:
    Tween& tween;
    Ref<Object> target;
};

// `bound` is kept apart from the weak target to tell a target that is gone from one that never
// was.
Tween::Tween(const Ref<Object>& target, float seconds)
    : loopSeconds(std::max(0.0f, seconds)), target(target), bound(!target.IsNull()) {}

void Tween::OnConstructed() {
    Engine::Service<TweenRunner>().Add(this);
    if (const Ref<Object> owner = target.Lock())
        owner->DestroyAlong(*this);
}

void Tween::KillAllOf(const Ref<Object>& target, bool complete) {
    if (!Engine::Exists() || target.IsNull())
        return;
    for (const Ref<Tween>& tween : Engine::Service<TweenRunner>().BoundTo(target))
        tween->Kill(complete);
}

void Tween::KillAll() {
    if (Engine::Exists())
        Engine::Service<TweenRunner>().KillAll();
}

Ref<Tween> Tween::SetDelay(float seconds) {
    startDelay = std::max(0.0f, seconds);
    return this;
}

Ref<Tween> Tween::SetEase(Ease value) {
    ease = value;
    return this;
}

Ref<Tween> Tween::SetSpeed(float factor) {
    speed = std::max(0.0f, factor);
    return this;
}

Ref<Tween> Tween::SetUnscaled(bool value) {
    unscaled = value;
    return this;
}

Ref<Tween> Tween::SetLoops(int count) {
    loops = std::max(1, count);
    return this;
}

Ref<Tween> Tween::OnStart(Action<> callback) {
    return Add(startCallbacks, std::move(callback));
}

Ref<Tween> Tween::OnPlay(Action<> callback) {
    return Add(playCallbacks, std::move(callback));
}

Ref<Tween> Tween::OnComplete(Action<> callback) {
    return Add(completeCallbacks, std::move(callback));
}

Ref<Tween> Tween::Add(List<Action<>>& callbacks, Action<> callback) {
    if (callback && !IsDestroyed())
        callbacks.Add(std::move(callback));
    return this;
}

void Tween::Pause() {
    paused = true;
    // Makes the next step call OnPlay again.
    playAnnounced = false;
}

void Tween::Restart() {
    // Holds the tween while game code runs, which may drop the last other reference.
    const Ref<Tween> self = this;
    paused = false;
    Reset();
}

void Tween::Reset() {
    const Busy scope(*this);
    elapsed = 0;
    currentLoop = 0;
    playAnnounced = completed = false;
    // Ends a step that is under way; the next GoTo clears it. `started` stays set, so OnStart is
    // not called again and the start value is not read anew.
    restarted = true;
    if (started && !IsDestroyed() && !RunGuarded("Tween", [this] { Rewind(); }))
        Kill();
}

void Tween::Kill(bool complete) {
    if (IsDestroyed())
        return;
    const Ref<Tween> self = this;
    if (complete)
        GoTo(INFINITY);
    MarkDestroyed();
}

void Tween::GoTo(double time) {
    // Sums of frame times fall a hair short of round durations.
    constexpr double Slack = 1e-6;
    // `completed` also stops a part of a sequence from finishing twice, as it is sent to its end
    // again and again.
    if (completed || time + Slack < startDelay)
        return;
    const Busy scope(*this);
    restarted = false;
    const double seconds = std::max(0.0, time - startDelay);
    // A one-second tween ends at 0.9999995, and Step then gets the exact duration.
    const bool ends = seconds + Slack >= duration();
    // Set first, so that a setter which kills with completion does not get here again.
    completed = ends;
    if (!IsDestroyed() && !RunGuarded("Tween", [&] { Step(ends ? duration() : seconds); }))
        Kill();
    // Skipped if the step killed or restarted the tween.
    if (ends && IsStepValid())
        Complete();
}

void Tween::Step(double seconds) {
    // Set before the callbacks run, so that a nested step does not start the tween again.
    const bool starts = !std::exchange(started, true);
    if (starts)
        Notify(startCallbacks);
    if (!std::exchange(playAnnounced, true) && !IsDestroyed())
        Notify(playCallbacks);
    // Only a kill skips this, not a restart: `started` is already set, so no later step would read
    // the value.
    if (starts && !IsDestroyed())
        ReadStart();

    // With three loops of 0.5 seconds, 1.2 is loop 2, 0.2 into it. At 1.5 the limit keeps it in
    // loop 2, and `completed` shows that loop's end. The limit also keeps the cast within an int.
    const int loop = loopSeconds > 0 ? static_cast<int>(std::min<double>(seconds / loopSeconds, loops - 1)) : 0;
    // The old loop is shown to its end first, so that the parts of a sequence complete before they
    // are rewound. Loops skipped in one long step are not shown one by one.
    if (loop > currentLoop && IsStepValid()) {
        currentLoop = loop;
        Show(loopSeconds);
        if (IsStepValid())
            Rewind();
    }
    if (IsStepValid())
        Show(completed ? loopSeconds : seconds - static_cast<double>(loop) * loopSeconds);
}

void Tween::Complete() {
    Notify(completeCallbacks);
    // A callback that restarted the tween has cleared `completed`. Parts live on, as their
    // sequence may rewind them.
    if (completed && !inSequence)
        Kill();
}

void Tween::Notify(const List<Action<>>& callbacks) {
    // By index and by copy: a callback may add another.
    for (int i = 0; i < callbacks.Count() && (!bound || target); ++i)
        RunGuarded("Tween", Action<>(callbacks[i]));
}

float Tween::Progress(double seconds) const {
    // A loop of no length takes the first branch, before the division.
    return seconds >= loopSeconds ? 1 : Eased(ease, static_cast<float>(seconds / loopSeconds));
}

void Tween::OnMarkedDestroyed() {
    if (busy == 0)
        DropClosures();
}

void Tween::DropClosures() {
    startCallbacks.Clear();
    playCallbacks.Clear();
    completeCallbacks.Clear();
    Release();
}

} // namespace game
