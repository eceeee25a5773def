/*
 * Carries points both ways between the screen, the world and a node's plane. From the screen
 * inwards, a pixel becomes a ray, the ray is cut with the node's plane, and the result is tested
 * against the rectangle or taken back to the world. Outwards, corners go through the node and the
 * camera, and a box is drawn around them. Without a camera, world x and y are taken as screen
 * pixels.
 */
#include "engine/canvas/ScreenSpace.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

namespace {

/// Where the eye of a canvas without a camera stands: in front of anything that such a canvas could hold.
constexpr float ScreenEyeZ = -10000;

// All four corners are mapped, since after a turn any of them may be outermost. A 2 by 1 rectangle
// at the origin, turned a quarter to the left, gives a box from (-1, 0) to (0, 2).
template <class Map>
Rect BoxAround(const Rect& rect, Map map) {
    Vector2 low = map(rect.min());
    Vector2 high = low;
    for (const Vector2 corner : {Vector2{rect.x, rect.top()}, rect.max(), Vector2{rect.right(), rect.y}}) {
        const Vector2 point = map(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromCorners(low, high);
}

} // namespace

// Null both for a node with no canvas above it and for a canvas that has no camera.
Ref<Camera> CanvasCameraOf(const Node& node) {
    const Ref<Canvas> canvas = node.GetAbove<Canvas>();
    return canvas ? canvas->camera() : nullptr;
}

Vector2 WorldToScreen(Vector3 world, const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreen(world).xy() : world.xy();
}

Ray ScreenRay(Vector2 screen, const Ref<Camera>& camera) {
    return camera ? camera->ScreenRay(screen) : Ray{{screen, ScreenEyeZ}, Vector3::Forward};
}

std::optional<Vector2> RayToLocal(const Node& node, const Ray& ray) {
    // Solved from the two axes of the plane, so that a z scale of zero does no harm, and a flattened node is never hit.
    const Matrix& toWorld = node.localToWorld();
    const Vector3 right = toWorld.columns[0].xyz();
    const Vector3 up = toWorld.columns[1].xyz();
    const Vector3 normal = Cross(right, up);
    const float facing = Dot(ray.direction, normal);
    const float area = normal.LengthSquared();
    // A ray along the plane never meets it, and a node with a flattened axis has no plane; both
    // would divide by zero below.
    if (facing == 0 || area == 0)
        return std::nullopt;
    const float distance = Dot(node.position() - ray.origin, normal) / facing;
    if (distance < 0)
        return std::nullopt;
    const Vector3 offset = ray.At(distance) - node.position();
    // Each cross product cancels one axis, and `area` cancels the length of the normal. With right
    // (2, 0, 0), up (0, 3, 0) and offset (4, 3, 0), the normal is (0, 0, 6) and `area` 36, which
    // gives (72, 36) / 36 = (2, 1).
    return Vector2{Dot(Cross(offset, up), normal), Dot(Cross(right, offset), normal)} / area;
}

std::optional<Vector3> ScreenToWorld(const Node& node, Vector2 screen, const Ref<Camera>& camera) {
    const std::optional<Vector2> local = ScreenToLocal(node, screen, camera);
    return local ? std::optional(node.TransformPoint(*local)) : std::nullopt;
}

std::optional<Vector2> ScreenToLocal(const Node& node, Vector2 screen, const Ref<Camera>& camera) {
    return RayToLocal(node, ScreenRay(screen, camera));
}

bool ContainsScreenPoint(const Node& node, Vector2 screen, const Ref<Camera>& camera) {
    const std::optional<Vector2> local = ScreenToLocal(node, screen, camera);
    return local && node.rect().Contains(*local);
}

Rect TransformRect(const Matrix& matrix, const Rect& rect) {
    return BoxAround(rect, [&](Vector2 corner) { return matrix.TransformPoint(corner).xy(); });
}

Rect ScreenRectOf(const Node& node) {
    return ScreenRectOf(node, node.rect());
}

Rect ScreenRectOf(const Node& node, const Rect& local) {
    const Ref<Camera> camera = CanvasCameraOf(node);
    return BoxAround(local, [&](Vector2 corner) { return WorldToScreen(node.TransformPoint(corner), camera); });
}

} // namespace game
