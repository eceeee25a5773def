/*
 * Sets the node's size to its measured preferred size, which MeasureNode keeps from falling below
 * the minimum; a node without enabled sources gets 0.
 */
#include "engine/canvas/layout/SizeFitter.h"

#include "base/Class.h"
#include "engine/scene/Node.h"

namespace game {

void SizeFitter::Describe(Class<SizeFitter>& c) {
    c.Base<LayoutController>();
    c.Property<&SizeFitter::fitWidth, &SizeFitter::SetFitWidth>();
    c.Property<&SizeFitter::fitHeight, &SizeFitter::SetFitHeight>();
}

void SizeFitter::Arrange(int axis) {
    if (Fits(axis))
        node()->SetSize(axis, MeasureNode(*node(), axis).preferred);
}

} // namespace game
