/*
 * Registers the size wishes as separate width and height properties, although they are held as one
 * LayoutSize for each axis, which Measure returns whole. Each getter is paired with the setter
 * that assigns through Assign.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "base/Class.h"

namespace game {

void LayoutElement::Describe(Class<LayoutElement>& c) {
    c.Base<CanvasComponent>();
    c.Property<&LayoutElement::minWidth, &LayoutElement::SetMinWidth>();
    c.Property<&LayoutElement::minHeight, &LayoutElement::SetMinHeight>();
    c.Property<&LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth>();
    c.Property<&LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight>();
    c.Property<&LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth>();
    c.Property<&LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight>();
    c.Property<&LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout>();
}

} // namespace game
