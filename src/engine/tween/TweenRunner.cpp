/*
 * Holds the tweens and moves them on once per animation step. Tweens add themselves when
 * constructed; those taken into a sequence are skipped here and dropped from the list, since the
 * sequence holds and drives them.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"

namespace game {

TweenRunner::~TweenRunner() {
    KillAll();
}

void TweenRunner::OnConstructed() {
    Engine::Current().onAnimate.Add<&TweenRunner::Step>(this);
}

void TweenRunner::Add(Ref<Tween> tween) {
    tweens.Add(std::move(tween));
}

List<Ref<Tween>> TweenRunner::BoundTo(const Ref<Object>& target) const {
    // Parts are left out, so killing by target does not reach into a sequence.
    return tweens.FindAll(
        [&](const Ref<Tween>& tween) { return tween && !tween->inSequence && tween->target == target; });
}

void TweenRunner::KillAll() {
    // Walks a copy, so that whatever a kill sets off may change the list.
    for (const Ref<Tween>& tween : List(tweens))
        tween->Kill();
}

void TweenRunner::Step() {
    const float scaled = GameTime::delta();
    const float unscaled = GameTime::unscaledDelta();
    // Those made by a callback wait for the next frame.
    for (int i = 0, count = tweens.Count(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (tween.IsDestroyed() || tween.inSequence)
            continue;
        // The sum is stored before GoTo runs, so a restart from a callback leaves `elapsed` at 0.
        // A paused tween gets no GoTo, hence the separate check for a lost target.
        if (!tween.paused)
            tween.GoTo(tween.elapsed += (tween.unscaled ? unscaled : scaled) * tween.speed);
        else if (tween.bound && !tween.target)
            tween.Kill();
    }
    // Removal waits until here, so the indices above hold during the loop.
    tweens.RemoveAll([](const Ref<Tween>& tween) { return !tween || tween->inSequence; });
}

} // namespace game
