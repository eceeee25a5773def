#pragma once

// Conversions between screen pixels, the world and the rectangle of a node. `camera` is that of the node's canvas; null
// stands for a canvas without one.

#include "base/Ref.h"
#include "engine/math/Shapes.h"

#include <optional>

namespace game {

class Camera;
class Node;
struct Matrix;

/// The camera of the canvas that the node is on.
Ref<Camera> CanvasCameraOf(const Node& node);

Vector2 WorldToScreen(Vector3 world, const Ref<Camera>& camera);

Ray ScreenRay(Vector2 screen, const Ref<Camera>& camera);
/// Where a ray meets the node's plane, in the node's space.
std::optional<Vector2> RayToLocal(const Node& node, const Ray& ray);

/// The point of the node's plane that is seen at a screen point, inside the rectangle or not. Nothing when the plane
/// is seen edge on or lies behind the camera.
std::optional<Vector3> ScreenToWorld(const Node& node, Vector2 screen, const Ref<Camera>& camera);
std::optional<Vector2> ScreenToLocal(const Node& node, Vector2 screen, const Ref<Camera>& camera);

bool ContainsScreenPoint(const Node& node, Vector2 screen, const Ref<Camera>& camera);

/// The upright box around a transformed rectangle.
Rect TransformRect(const Matrix& matrix, const Rect& rect);

/// The upright box around the node's rectangle on the screen.
Rect ScreenRectOf(const Node& node);
/// The upright box on the screen around a rectangle in the node's space.
Rect ScreenRectOf(const Node& node, const Rect& local);

} // namespace game
