/*
 * Switches effects on or off by testing, at each update, whether one node's position falls inside
 * another's rectangle on the screen. The one answer goes both to the effects that `uINodeEffects`
 * lists at that moment and to those handed in through AddUIEffect. While a camera or node is
 * missing, the test is skipped and the effects are left as they are.
 */
#include "ui/widgets/layout/EffectInRect.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "ui/core/Setters.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UINodeEffects.h"

namespace game {

void EffectInRect::Describe(Class<EffectInRect>& c) {
    c.Base<Component>();
    c.Field<&EffectInRect::rootCamera>();
    c.Field<&EffectInRect::rect>();
    c.Field<&EffectInRect::inRrect>();
    c.Field<&EffectInRect::uINodeEffects>();
    c.Field<&EffectInRect::useRectCal>();
}

void EffectInRect::AddUIEffect(const Ref<UIEffect>& effect) {
    if (effect)
        uIEffects.Add(effect);
}

void EffectInRect::OnUpdate() {
    // A node at the origin has not been placed yet.
    if (!rootCamera || !rect || !inRrect || inRrect->position() == Vector3::Zero)
        return;
    const Vector2 point = WorldToScreen(inRrect->position(), rootCamera);
    const auto holds = [&](Vector2 offset) { return ContainsScreenPoint(*rect, point + offset, rootCamera); };
    // Both moved points must be inside, so an element that is only partly out already hides its
    // effects.
    const bool visible = useRectCal ? holds(inRrect->offsetMax()) && holds(inRrect->offsetMin()) : holds({});

    if (uINodeEffects)
        for (const Ref<UIEffect>& effect : uINodeEffects->m_showUIEffects)
            SetActive(effect, visible);
    for (const Ref<UIEffect>& effect : uIEffects)
        SetActive(effect, visible);
}

} // namespace game
