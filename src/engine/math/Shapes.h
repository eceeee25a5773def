#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace game {

/// (x, y) is the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {right(), top()}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }

    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < top(); }
    constexpr bool Overlaps(const Rect& other) const {
        return other.right() > x && other.x < right() && other.top() > y && other.y < top();
    }
    /// Of size zero where the two do not overlap.
    Rect Intersection(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward;

    Vector3 At(float distance) const { return origin + direction * distance; }
    /// How far along the ray a plane lies, in lengths of `direction`; nothing if it is parallel or behind.
    std::optional<float> DistanceToPlane(Vector3 pointOnPlane, Vector3 normal) const;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 min() const { return center - size / 2; }
    Vector3 max() const { return center + size / 2; }
    bool Contains(Vector3 point) const;
    /// Grows to hold `point`.
    void Include(Vector3 point);

    bool operator==(const Bounds&) const = default;
};

} // namespace game
