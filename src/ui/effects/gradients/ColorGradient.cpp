/*
 * Looks up colour and alpha in two separate key lists at the same time and joins the results, so
 * the lists may differ in length and in times.
 */
#include "ui/effects/gradients/ColorGradient.h"

#include "base/Class.h"

namespace game {

namespace {

template <class Key, class T>
T ValueAt(const List<Key>& keys, T Key::* value, float time, T fallback) {
    if (keys.IsEmpty())
        return fallback;
    // The first key strictly later than `time`: 0 means before the first key, negative past the
    // last. Otherwise keys[next - 1].time <= time < keys[next].time, so the span between them is
    // never zero. With keys at 0 and 1, time 0.25 gives next 1 and a quarter of the blend.
    const int next = keys.FindIndex([&](const Key& key) { return key.time > time; });
    if (next <= 0)
        return (next == 0 ? keys.First() : keys.Last()).*value;
    return Lerp(keys[next - 1].*value, keys[next].*value, InverseLerp(keys[next - 1].time, keys[next].time, time));
}

} // namespace

void ColorGradient::Describe(Class<ColorGradient>& c) {
    c.Field<&ColorGradient::colorKeys>();
    c.Field<&ColorGradient::alphaKeys>();
}

void ColorGradient::ColorKey::Describe(Class<ColorKey>& c) {
    c.Field<&ColorKey::time>();
    c.Field<&ColorKey::color>();
}

void ColorGradient::AlphaKey::Describe(Class<AlphaKey>& c) {
    c.Field<&AlphaKey::time>();
    c.Field<&AlphaKey::alpha>();
}

Color ColorGradient::Evaluate(float time) const {
    return ValueAt(colorKeys, &ColorKey::color, time, Color::White)
        .WithAlpha(ValueAt(alphaKeys, &AlphaKey::alpha, time, 1.0f));
}

} // namespace game
