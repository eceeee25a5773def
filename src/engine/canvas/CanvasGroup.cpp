/*
 * Holds the opacity of a group and tells whether fading, by a graphic itself or by groups above
 * it, hides the graphic entirely.
 */
#include "engine/canvas/CanvasGroup.h"

#include "base/Class.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace game {

void CanvasGroup::Describe(Class<CanvasGroup>& c) {
    c.Base<CanvasComponent>();
    c.Property<&CanvasGroup::alpha, &CanvasGroup::SetAlpha>();
    c.Field<&CanvasGroup::hittable>();
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so setting 2 on a group already at 1 marks no change.
    Assign(opacity, Clamp01(alpha));
}

bool IsSeen(const Graphic& graphic) {
    if (!graphic.running() || graphic.alpha() <= 0)
        return false;
    // Groups multiply, so a single zero on the way up is enough, while 0.5 under 0.5 still shows.
    for (const Node* node = graphic.node().get(); node; node = node->parent().get())
        if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>(); group && group->alpha() <= 0)
            return false;
    return true;
}

} // namespace game
