#pragma once

// Effects are made for a fighter that faces right. For one that faces left, a mirrored effect moves to the layer
// "MirrorEffect" and stands at its place mirrored about the mirror camera's x; the mirror camera follows the fight
// camera, sees only that layer, and flips its picture. The two mirrorings cancel for the place and leave the picture
// reversed.

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace game {
class Material;
}

namespace game::stage {

class MirrorCamera final : public Component {
public:
    static void Describe(Class<MirrorCamera>& c);

    /// The mirror camera made last, whichever instance this is called on.
    void SetBindCarmera(const Ref<Camera>& c);

    Ref<Node> bindTransform;
    Ref<Camera> camera;
    bool flipHorizontal = false;
    Ref<Node> myTransform;
    Ref<Camera> bindCamera;

    /// The camera of the mirror camera made last.
    static Weak<Camera>& current();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void PreCull();
};

class MirrorEffect final : public Component {
public:
    static void Describe(Class<MirrorEffect>& c);

    /// Stands at `b`'s x mirrored about the camera's; without either, goes back to where it stood last.
    void SetBindPos(const Ref<Node>& b);
    /// Puts content that loaded later on the mirror layer too.
    void SyncLayer();
    /// `t`'s destruction: the effect stays where it is.
    void DestoryConnect(const Ref<Node>& t);
    static void SetLayerInChildren(const Ref<Node>& node, int layer);

    Ref<Node> bindTransform;
    Ref<Node> myTransform;
    Ref<Node> myCameraTransform;
    Vector3 lastPos;

private:
    void OnCreate() override;
    void OnStart() override { SetBindPos(bindTransform); }
    /// After every per-frame update, so that whatever placed the effect this frame has done so before it is mirrored.
    void OnLateUpdate() override { SetBindPos(bindTransform); }
};

/// Scrolls its renderer's material by "_OffsetX" and "_OffsetY".
class UVGameObject final : public Component {
public:
    static void Describe(Class<UVGameObject>& c);

    Ref<Material> m_material;
    Vector2 speed;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace game::stage
