#pragma once

#include "base/List.h"

namespace game {

/// A function of time through keys, with the given slope on each side of a key. It is flat beyond its ends.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;

        bool operator==(const Key&) const = default;
    };

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve Smooth(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;
    float endTime() const { return keys.IsEmpty() ? 0 : keys.Last().time; }

    bool operator==(const Curve&) const = default;

    List<Key> keys; // in order of time
};

} // namespace game
