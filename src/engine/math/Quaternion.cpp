/*
 * Makes, combines and reads rotations through glm, converting at the edges of each call. The angle
 * and inverse formulas hold for unit quaternions, which is why axes and directions are normalized
 * first and Slerp normalizes its result.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

glm::quat ToGlm(const Quaternion& q) {
    // This glm constructor takes w first, while Quaternion stores it last.
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

float PositiveDegrees(float radians) {
    const float degrees = radians * RadiansToDegrees;
    // Rounding just below zero becomes 0 instead of nearly 360: -90 gives 270, but -0.00005 gives
    // 0.
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

} // namespace

Quaternion Quaternion::FromAngles(Vector3 degrees) {
    // The rightmost factor turns first, so the order is z, x, y. Angles depends on this order.
    return AroundAxis(Vector3::Up, degrees.y) * AroundAxis(Vector3::Right, degrees.x) *
           AroundAxis(Vector3::Forward, degrees.z);
}

Quaternion Quaternion::AroundAxis(Vector3 axis, float degrees) {
    axis = axis.Normalized();
    if (degrees == 0 || axis == Vector3::Zero)
        return Identity;
    return FromGlm(glm::angleAxis(degrees * DegreesToRadians, ToGlm(axis)));
}

Quaternion Quaternion::Looking(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    // Up cross Forward is Right in this left-handed space, so the default directions give no
    // rotation.
    const Vector3 right = Cross(up, forward).Normalized();
    // The cross product vanishes when `forward` is parallel to `up` or either is zero, and `up`
    // can then not settle the roll.
    if (right == Vector3::Zero)
        return Between(Vector3::Forward, forward);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::Between(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    if (from == Vector3::Zero || to == Vector3::Zero)
        return Identity;
    return FromGlm(glm::quat(ToGlm(from), ToGlm(to)));
}

Vector3 Quaternion::Angles() const {
    const float sinX = 2 * (w * x - y * z);
    // Looking straight up or down, the turns about y and z are one and the same; y takes it all.
    if (std::abs(sinX) > 0.999999f)
        return {sinX > 0 ? 90.0f : 270.0f, PositiveDegrees(std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z))),
                0};
    return {PositiveDegrees(std::asin(sinX)), PositiveDegrees(std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y))),
            PositiveDegrees(std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)))};
}

Quaternion Quaternion::operator*(const Quaternion& first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    const glm::vec3 turned = ToGlm(*this) * ToGlm(vector);
    return {turned.x, turned.y, turned.z};
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    // glm::slerp takes the shorter way round.
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The minimum
    // keeps rounding from pushing acos out of its domain.
    return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(ToGlm(a), ToGlm(b))))) * RadiansToDegrees;
}

} // namespace game
