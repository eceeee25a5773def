/*
 * Maps a share of time to a share of the way. Only the In curve of each family is written out;
 * Eased splits the enumerator into family and form by arithmetic and gets Out and InOut by
 * mirroring In.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Vector.h"

#include <cmath>

namespace game {

namespace {

// Both orders must follow that of Ease, since Eased casts numbers to them.
enum class Family { Sine, Quad, Cubic, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

// A ball dropped from 0 onto 1: one fall and three ever lower arcs.
float Drop(float t) {
    // In x the arcs meet at 1, 2 and 2.5, where both neighbours give 1.
    const auto arc = [x = t * 2.75f](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float In(Family family, float t) {
    constexpr float Overshoot = 1.70158f; // a tenth of the way
    constexpr float SpringPeriod = 0.3f;
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Back:
        return t * t * ((Overshoot + 1) * t - Overshoot);
    case Family::Elastic:
        // At t = 0 this is about -0.0005, not 0; Eased answers the ends itself.
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / SpringPeriod);
    case Family::Bounce:
        return 1 - Drop(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // OutBack has index 10: 10 / 3 is Back and 10 % 3 is Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / FormCount);
    switch (static_cast<Form>(index % FormCount)) {
    case Form::In:
        return In(family, t);
    case Form::Out:
        return 1 - In(family, 1 - t);
    case Form::InOut:
        break;
    }
    // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

} // namespace game
