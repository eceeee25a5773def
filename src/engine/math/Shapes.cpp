/*
 * Answers overlap, ray and containment questions for simple shapes, working from their corners.
 */
#include "engine/math/Shapes.h"

#include <algorithm>

namespace game {

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vector2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Raising `high` to `low` prevents negative sizes: x ranges 0..2 and 5..6 give low 5 and width
    // 0.
    return FromCorners(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

std::optional<float> Ray::DistanceToPlane(Vector3 pointOnPlane, Vector3 normal) const {
    const float approach = Dot(direction, normal);
    if (approach == 0)
        return {};
    // The length and sign of `normal` cancel out in this division, so it need not be a unit
    // vector.
    const float distance = Dot(pointOnPlane - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Contains(Vector3 point) const {
    // Points on any face count as inside, unlike the right and top edges of a Rect.
    for (int axis = 0; axis < 3; ++axis)
        if (point[axis] < min()[axis] || point[axis] > max()[axis])
            return false;
    return true;
}

void Bounds::Include(Vector3 point) {
    // Both corners are derived from `center` and `size`, so they are taken before either changes.
    Vector3 low = min(), high = max();
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], point[axis]);
        high[axis] = std::max(high[axis], point[axis]);
    }
    center = (low + high) / 2;
    size = high - low;
}

} // namespace game
