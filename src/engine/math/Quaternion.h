#pragma once

#include "engine/math/Vector.h"

namespace game {

/// A rotation. `a * b` turns by b first, then by a.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion Identity;
    /// Turns about z first, then about x, then about y.
    static Quaternion FromAngles(Vector3 degrees);
    static Quaternion FromAngles(float x, float y, float z) { return FromAngles({x, y, z}); }
    static Quaternion AroundAxis(Vector3 axis, float degrees);
    /// Points the z axis along `forward`; no rotation for a zero vector.
    static Quaternion Looking(Vector3 forward, Vector3 up = Vector3::Up);
    /// The shortest turn from one direction to another.
    static Quaternion Between(Vector3 from, Vector3 to);

    /// The inverse of FromAngles, each angle in 0..360.
    Vector3 Angles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    constexpr bool operator==(const Quaternion&) const = default;
    Quaternion operator*(const Quaternion& first) const;
    Vector3 operator*(Vector3 vector) const;
};
inline constexpr Quaternion Quaternion::Identity{};

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
float Angle(const Quaternion& a, const Quaternion& b);

} // namespace game
