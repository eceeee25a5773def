#pragma once

// A tween changes a value over time. It plays from the moment it is made, takes its first step with the next frame's
// animation, and is killed when it completes. A killed tween tests false; calling it is harmless and does nothing.
//
//     Tween::Drive(this, 0.3f, [this](float x) { group->SetAlpha(x); })->SetDelay(0.1f)->OnComplete([this] { Close();
//     });
//
// A tween is bound to a target, which it holds weakly and keeps alive during each call. When the target is destroyed
// the tween is killed without a word, so its closures may capture the target bare; anything else they hold by Ref.
// Without a target it simply runs to its end.
//
// Callbacks may make, kill or restart any tween, their own included. One that throws is logged; a getter or setter
// that throws also kills the tween. Main thread only.

#include "base/Callback.h"
#include "base/List.h"
#include "engine/tween/Ease.h"

#include <limits>

namespace game {

class Tween : public Object {
public:
    static constexpr int Endless = std::numeric_limits<int>::max();

    /// From what `get` gives when the delay is over to exactly `end`. T is float, double, a vector or a colour.
    template <class T>
    static Ref<Tween> To(const Ref<Object>& target, std::type_identity_t<std::function<T()>> get,
                         std::type_identity_t<Action<T>> set, T end, float seconds);
    /// From 0 to 1.
    static Ref<Tween> Drive(const Ref<Object>& target, float seconds, Action<float> set);

    /// A sequence counts as bound to its own target, not to those of its parts.
    static void KillAllOf(const Ref<Object>& target, bool complete = false);
    static void KillAll();

    // Each of these gives the tween back, for chaining.
    Ref<Tween> SetDelay(float seconds);
    /// OutQuad unless set; a sequence leaves easing to its parts.
    Ref<Tween> SetEase(Ease ease);
    /// Speeds up the delay too.
    Ref<Tween> SetSpeed(float factor);
    /// Ignores the game's time scale.
    Ref<Tween> SetUnscaled(bool unscaled = true);
    /// How often it plays in all, each time from the same start and without further delay.
    Ref<Tween> SetLoops(int count);
    /// Once, when the delay is over and before the start value is read.
    Ref<Tween> OnStart(Action<> callback);
    /// After OnStart, and again whenever it goes on after Pause or Restart.
    Ref<Tween> OnPlay(Action<> callback);
    /// In the order added; one of them killing the tween does not silence the rest.
    Ref<Tween> OnComplete(Action<> callback);

    void Pause();
    void Play() { paused = false; }
    /// Back to the start value, and through the delay again.
    void Restart();
    /// With `complete` it first jumps to its end and calls back.
    void Kill(bool complete = false);

    bool isPlaying() const { return !paused && !IsDestroyed(); }
    float delay() const { return startDelay; }
    /// Of all loops, without the delay.
    double duration() const { return static_cast<double>(loopSeconds) * loops; }

protected:
    Tween(const Ref<Object>& target, float seconds);

    virtual void ReadStart() {}
    /// Shows the state at `seconds` into one loop.
    virtual void Show(double seconds) = 0;
    /// Shows the start state, to play again.
    virtual void Rewind() = 0;
    /// Drops the closures. Never called while one of them runs.
    virtual void Release() = 0;

    void OnConstructed() override;
    float Progress(double seconds) const;
    /// False once a callback has killed or restarted the tween, which ends the step.
    bool IsStepValid() const { return !IsDestroyed() && !restarted; }

    float loopSeconds;

private:
    friend class Sequence;
    friend class TweenRunner;
    class Busy;

    /// `time` includes the delay.
    void GoTo(double time);
    void Step(double seconds);
    void Complete();
    void Reset();
    void Notify(const List<Action<>>& callbacks);
    Ref<Tween> Add(List<Action<>>& callbacks, Action<> callback);
    void OnMarkedDestroyed() override;
    void DropClosures();

    Weak<Object> target;
    List<Action<>> startCallbacks;
    List<Action<>> playCallbacks;
    List<Action<>> completeCallbacks;
    double elapsed = 0;
    float startDelay = 0;
    float speed = 1;
    int loops = 1;
    int currentLoop = 0;
    int busy = 0;
    Ease ease = Ease::OutQuad;
    bool bound;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool playAnnounced = false;
    bool completed = false;
    bool restarted = false;
    bool inSequence = false;
};

} // namespace game
