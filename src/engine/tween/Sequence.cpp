/*
 * Plays a list of tweens as the content of one loop of a tween. Adding a part stretches
 * loopSeconds, and Show passes the time on to each part's GoTo, less the part's own start.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace game {

Ref<Sequence> Sequence::Append(const Ref<Tween>& tween) {
    // Taken before Insert moves the end, so that Join finds where this tween starts.
    lastAppended = loopSeconds;
    return Insert(lastAppended, tween);
}

Ref<Sequence> Sequence::Insert(float time, const Ref<Tween>& tween) {
    if (!tween)
        return this;
    // The parts of a killed sequence have been let go, so a late one is killed instead of playing
    // on its own.
    if (IsDestroyed()) {
        tween->Kill();
        return this;
    }
    tween->inSequence = true;
    // Parts at the same time stay in the order they were added.
    const int later = parts.FindIndex([time](const Part& part) { return part.time > time; });
    parts.Insert(later < 0 ? parts.Count() : later, {time, tween});
    // Measured once: a delay or loop count given to the part later does not lengthen the sequence.
    loopSeconds = std::max(loopSeconds, static_cast<float>(time + tween->delay() + tween->duration()));
    return this;
}

Ref<Sequence> Sequence::AppendInterval(float seconds) {
    lastAppended = loopSeconds;
    loopSeconds += std::max(0.0f, seconds);
    return this;
}

Ref<Sequence> Sequence::AppendCallback(Action<> callback) {
    lastAppended = loopSeconds;
    return InsertCallback(lastAppended, std::move(callback));
}

Ref<Sequence> Sequence::InsertCallback(float time, Action<> callback) {
    // A tween of no length completes as soon as its time is reached.
    return Insert(time, Drive(target.Lock(), 0, nullptr)->OnComplete(std::move(callback)));
}

void Sequence::Show(double seconds) {
    const bool atEnd = seconds >= loopSeconds; // whatever rounding did to the parts' own ends
    // A part whose turn has not come gets a negative time, which GoTo ignores.
    for (int i = 0; i < parts.Count() && IsStepValid(); ++i)
        parts[i].tween->GoTo(atEnd ? INFINITY : seconds - parts[i].time);
}

void Sequence::Rewind() {
    // Backwards, so that of several parts on one value the first has the last word.
    for (int i = parts.Count() - 1; i >= 0; --i)
        parts[i].tween->Reset();
}

void Sequence::Release() {
    // The list is emptied before the first kill.
    for (const Part& part : std::exchange(parts, {}))
        part.tween->Kill();
}

} // namespace game
