/*
 * Stateless operations on scene nodes: layer changes over a subtree, a saved and restored local
 * placement, a search by name, removal of children and a projection from the world onto a canvas.
 */
#include "shell/helpers/scene/GameObjectUtils.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"

namespace game {

LayerMask Layers::makeLayerMask(const List<Layer>& layers) {
    LayerMask mask = 0;
    for (const Layer layer : layers)
        mask |= MaskOf(layer);
    return mask;
}

TransformLocal TransformLocal::Save(const Ref<Node>& node) {
    return {node->localPosition(), node->localRotation(), node->localScale()};
}

void TransformLocal::Load(const Ref<Node>& node) const {
    node->SetLocalPosition(pos);
    node->SetLocalRotation(quat);
    node->SetLocalScale(scale);
}

namespace GameObjectUtils {

void SetLayerInChildren(const Ref<Node>& node, Layer layer) {
    node->SetLayerOfSubtree(layer);
}

void SetLayerInChildren(const Ref<Node>& node, std::string_view layerName) {
    node->SetLayerOfSubtree(ParseEnum<Layer>(layerName));
}

Ref<Node> SearchTransform(const Ref<Node>& node, std::string_view name) {
    if (node->name() == name)
        return node;
    // An inactive child is skipped with its whole subtree, while the starting node is matched
    // whether active or not.
    for (const Ref<Node>& child : node->children())
        if (Ref<Node> found = child->active() ? SearchTransform(child, name) : nullptr)
            return found;
    return nullptr;
}

// The children can be destroyed while their list is being walked because the destruction itself
// waits for the end of the frame.
void DestoryAllChild(const Ref<Node>& node) {
    if (node)
        for (const Ref<Node>& child : node->children())
            child->Destroy();
}

Vector3 GetGameObjectUIPos(const Ref<Node>& owner, Vector3 ownerOffset, const Ref<Camera>& ownerCamera,
                           const Ref<Canvas>& uiCanvas) {
    const Vector3 screen = ownerCamera->WorldToScreen(owner->position() + ownerOffset);
    // When the screen point has no counterpart on the canvas, a default `Vector2` stands in, so
    // the caller gets a position either way.
    const Vector2 local =
        ScreenToLocal(*uiCanvas->node(), {screen.x, screen.y}, uiCanvas->camera()).value_or(Vector2());
    return {local.x, local.y, 0};
}

} // namespace GameObjectUtils

} // namespace game
