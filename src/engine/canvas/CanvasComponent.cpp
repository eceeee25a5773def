/*
 * Gathers the canvas components of a node by letting each enter itself in a CanvasParts, and
 * passes changes of their settings on to the node.
 */
#include "engine/canvas/CanvasComponent.h"

#include "engine/scene/Node.h"

namespace game {

CanvasParts CanvasParts::Of(const Node& node) {
    CanvasParts parts;
    const List<Ref<Component>>& components = node.components();
    // Backwards, since each one overwrites the last of its kind: the first component is entered
    // last and stays.
    for (int i = components.Count() - 1; i >= 0; --i) {
        CanvasComponent* part = components[i]->AsCanvasComponent();
        if (part && (part->enabled() || part->EnlistsWhileDisabled()))
            part->Enlist(parts);
    }
    return parts;
}

void CanvasComponent::MarkNodeChanged() {
    if (node())
        node()->MarkChanged();
}

} // namespace game
