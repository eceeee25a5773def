/*
 * Converts between positions and a distance with two angles, and blends two such places. Angles
 * are kept in degrees and turned into radians just for the trigonometry.
 */
#include "battle/stage/Polar.h"

#include <algorithm>

namespace game::stage {

namespace {
constexpr float ToRadians = 0.01745329f;
constexpr float ToDegrees = 57.29578f;
} // namespace

// (0, 0, 5) gives d = 5, v = 90 and h = 90.
Polar::Polar(Vector3 pos)
    : d(pos.Length()), v(std::atan2(std::sqrt(pos.x * pos.x + pos.z * pos.z), pos.y) * ToDegrees),
      h(std::atan2(pos.z, pos.x) * ToDegrees) {}

Vector3 Polar::Direction() const {
    const float vr = v * ToRadians;
    const float hr = h * ToRadians;
    return {std::sin(vr) * std::cos(hr), std::cos(vr), std::sin(vr) * std::sin(hr)};
}

Ref<Polar> Polar::Lerp(const Polar& a, const Polar& b, float rate) {
    rate = std::clamp(rate, 0.0f, 1.0f);
    return New<Polar>(a.d + (b.d - a.d) * rate, LerpAngle(a.v, b.v, rate), LerpAngle(a.h, b.h, rate));
}

} // namespace game::stage
