#pragma once

// Where fighters and panels lie on the screen, for the tests that check that every fighter stands whole in the view and
// clear of what the windows over it show.

#include "battle/stage/fighters/Role.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/ScreenBounds.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

#include <algorithm>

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

} // namespace game::framing
