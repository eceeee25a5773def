/*
 * Supplies wrapping, stepping, smoothing and tolerant comparison for numbers, angles and vectors.
 * The angle functions all rest on Repeat, by way of DeltaAngle.
 */
#include "engine/math/Vector.h"

#include <algorithm>

namespace game {

namespace {
constexpr float Tiny = 1e-5f;
}

float Repeat(float t, float length) {
    // Flooring also wraps negative values: Repeat(-30, 360) is 330. The clamp catches rounding at
    // the ends.
    return length > 0 ? std::clamp(t - std::floor(t / length) * length, 0.0f, length) : 0;
}

float PingPong(float t, float length) {
    // PingPong(7, 5) is 5 - |7 - 5| = 3.
    return length - std::abs(Repeat(t, 2 * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float DeltaAngle(float from, float to) {
    float delta = Repeat(to - from, 360);
    // From 10 to 350 the difference is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * std::clamp(t, 0.0f, 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial, staying between 0 and 1 for x >= 0.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to cover limits the speed; an infinite `maxSpeed` leaves it alone.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float aim = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = aim + (change + temp) * decay;
    // Arriving past the target would swing back: stop on it instead.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The target is replaced by its equivalent nearest to `current`, so the result can leave
    // 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

bool Near(float a, float b) {
    // The tolerance is absolute up to 1 and relative beyond it: about 0.01 for values near 1000.
    return std::abs(a - b) <= Tiny * std::max({1.0f, std::abs(a), std::abs(b)});
}

Vector2 Vector2::Normalized() const {
    const float length = Length();
    return length > Tiny ? *this / length : Zero;
}

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > Tiny ? *this / length : Zero;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test prevents a division by zero when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(a.LengthSquared() * b.LengthSquared());
    // Rounding can take the cosine slightly past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

bool Near(Vector3 a, Vector3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

} // namespace game
