#pragma once

// Where fighters and panels lie on the screen, for the tests that check that every fighter stands whole in the view and
// clear of what the windows over it show.

#include "battle/stage/fighters/Role.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace game::framing {

using game::ScreenBoundsOf;

/// The upright box around what the fighter's renderers draw now, in screen pixels.
inline Rect ScreenBoundsOf(const stage::Role& fighter, const Camera& camera) {
    return ScreenBoundsOf(*fighter.node(), camera);
}

/// The box around every graphic that shows below the node.
inline Rect PanelOf(const Node& panel) {
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Ref<Graphic>& graphic : panel.GetAllBelow<Graphic>()) {
        const Rect r = ScreenRectOf(*graphic->node());
        low = {std::min(low.x, r.x), std::min(low.y, r.y)};
        high = {std::max(high.x, r.right()), std::max(high.y, r.top())};
    }
    return low.x > high.x ? Rect{} : Rect::FromCorners(low, high);
}

/// Screen pixels to a pixel of the picture along the shorter side of the layer's first triangle, which is what the
/// picture is rasterised for.
inline float PixelsPerPicturePixel(const Renderer& layer, const Texture& picture, const Camera& camera) {
    Geometry geometry;
    layer.Build(geometry, camera.node()->rotation());
    float least = std::numeric_limits<float>::infinity();
    for (size_t edge = 0; edge < 3 && geometry.indices.size() >= 3; ++edge) {
        const Geometry::Vertex& from = geometry.vertices.at(geometry.indices[edge]);
        const Geometry::Vertex& to = geometry.vertices.at(geometry.indices[(edge + 1) % 3]);
        const Vector3 a = camera.WorldToScreen(from.position), b = camera.WorldToScreen(to.position);
        if (const float texels = ((to.uv - from.uv) * picture.size()).Length(); texels > 0)
            least = std::min(least, Distance(a.xy(), b.xy()) / texels);
    }
    return least;
}

} // namespace game::framing
