#include "engine/math/Vector.h"

#include <algorithm>

namespace game {

namespace {
constexpr float Tiny = 1e-5f;
}

float Repeat(float t, float length) {
    return length > 0 ? std::clamp(t - std::floor(t / length) * length, 0.0f, length) : 0;
}

float PingPong(float t, float length) {
    return length - std::abs(Repeat(t, 2 * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

bool Near(float a, float b) {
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
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(a.LengthSquared() * b.LengthSquared());
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

bool Near(Vector3 a, Vector3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

} // namespace game
