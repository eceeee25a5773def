#include "engine/canvas/CanvasGroup.h"

#include "base/Class.h"
#include "engine/math/Vector.h"

namespace game {

void CanvasGroup::Describe(Class<CanvasGroup>& c) {
    c.Base<CanvasComponent>();
    c.Property<&CanvasGroup::alpha, &CanvasGroup::SetAlpha>();
    c.Field<&CanvasGroup::hittable>();
}

void CanvasGroup::SetAlpha(float alpha) {
    Assign(opacity, Clamp01(alpha));
}

} // namespace game
