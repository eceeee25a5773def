/*
 * Builds each enabled renderer's geometry afresh, projects its vertices through the camera and
 * keeps the smallest and largest screen coordinates.
 */
#include "engine/render/ScreenBounds.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

Rect ScreenBoundsOf(const Node& node, const Camera& camera) {
    // The corners start inside out, so the first vertex sets both. With no vertex at all, low.x
    // stays above high.x, which gives the empty box.
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Ref<Renderer>& renderer : node.GetAllBelow<Renderer>()) {
        if (!renderer->enabled())
            continue;
        Geometry geometry;
        renderer->Build(geometry, camera.node()->rotation());
        for (const Geometry::Vertex& vertex : geometry.vertices) {
            const Vector3 at = camera.WorldToScreen(vertex.position);
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    }
    return low.x > high.x ? Rect{} : Rect::FromCorners(low, high);
}

} // namespace game
