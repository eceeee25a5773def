/*
 * Passes a modifier's change on to the graphic on the same node, and does nothing without a node
 * or a graphic.
 */
#include "engine/canvas/graphics/MeshModifier.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/Node.h"

namespace game {

void MeshModifier::MarkMeshChanged() {
    if (const Ref<Graphic> graphic = node() ? node()->Get<Graphic>() : nullptr)
        graphic->MarkMeshChanged();
}

} // namespace game
