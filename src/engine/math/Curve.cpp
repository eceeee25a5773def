/*
 * Builds two-key curves and evaluates them as cubic Hermite pieces, relying on keys sorted by
 * time.
 */
#include "engine/math/Curve.h"

namespace game {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::Smooth(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.IsEmpty())
        return 0;
    const int next = keys.FindIndex([time](const Key& key) { return key.time > time; });
    // Index 0 means the time is before the first key, and a negative one that no key is later.
    if (next <= 0)
        return next == 0 ? keys.First().value : keys.Last().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With zero slopes only the first term counts: from 0 to 10 at t = 0.25 it gives 1.5625.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

} // namespace game
