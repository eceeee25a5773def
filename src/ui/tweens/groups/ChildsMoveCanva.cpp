/*
 * Creates a child node of the same size when the component is created, and publishes that child's
 * canvas, which sorts by its own order, in `moveCanvas`.
 */
#include "ui/tweens/groups/ChildsMoveCanva.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Node.h"

namespace game {

void ChildsMoveCanva::OnCreate() {
    const Ref<Node> overlay = Node::Create("ChildsMoveCanva", node());
    overlay->SetSizeDelta(node()->size());
    moveCanvas = overlay->Add<Canvas>();
    moveCanvas->SetOverrideSorting(true);
    moveCanvas->SetSortingOrder(SortingOrder);
}

} // namespace game
