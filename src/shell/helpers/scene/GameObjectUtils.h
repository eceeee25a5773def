#pragma once

#include "engine/scene/Node.h"

namespace game {

class Camera;
class Canvas;

/// The layers of the world and the battle.
namespace Layers {

constexpr Layer Default{0};
constexpr Layer IgnoreRaycast{2};
constexpr Layer scene{8};
constexpr Layer player{9};
constexpr Layer battle{10};
constexpr Layer Weapon{11};
constexpr Layer Bullet{12};

constexpr LayerMask makeLayerMask(std::same_as<Layer> auto... layers) {
    return (MaskOf(layers) | ...);
}
LayerMask makeLayerMask(const List<Layer>& layers);

} // namespace Layers

/// A node's place within its parent, to be put back later.
struct TransformLocal {
    static TransformLocal Save(const Ref<Node>& node);
    void Load(const Ref<Node>& node) const;

    Vector3 pos;
    Quaternion quat;
    Vector3 scale = Vector3::One;
};

namespace GameObjectUtils {

void SetLayerInChildren(const Ref<Node>& node, Layer layer);
/// Throws for a name that no layer has.
void SetLayerInChildren(const Ref<Node>& node, std::string_view layerName);

/// The node itself if it has that name, else the first such among its active descendants, depth first.
Ref<Node> SearchTransform(const Ref<Node>& node, std::string_view name);
/// At the end of the frame. Takes null too.
void DestoryAllChild(const Ref<Node>& node);

/// Where on the canvas a point of the world is seen: the owner's position plus the offset, through that camera.
Vector3 GetGameObjectUIPos(const Ref<Node>& owner, Vector3 ownerOffset, const Ref<Camera>& ownerCamera,
                           const Ref<Canvas>& uiCanvas);

inline std::string GetRootPath(const Ref<Node>& node) {
    return node->Path();
}

} // namespace GameObjectUtils

} // namespace game
