/*
 * Sizes the node from its parent on enabling and again in each late update, so it follows a parent
 * that changes size.
 */
#include "engine/canvas/layout/CoverFitter.h"

#include "base/Class.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

void CoverFitter::Describe(Class<CoverFitter>& c) {
    c.Base<Component>();
    c.Field<&CoverFitter::aspect>();
}

void CoverFitter::Fit() {
    if (!node()->parent() || aspect <= 0)
        return;
    const Vector2 room = node()->parent()->size();
    // With an aspect of 2, a parent of 100 by 100 gives 200 by 100: the height fits and the width
    // overhangs.
    const Vector2 cover(std::max(room.x, room.y * aspect), std::max(room.y, room.x / aspect));
    if (cover != node()->size())
        node()->SetSize(cover);
}

} // namespace game
