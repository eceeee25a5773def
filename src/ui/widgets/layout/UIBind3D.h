#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

class Camera;
class CapsuleCollider;

/// Keeps an element of a window over something in the world; over its head, if it has a capsule.
class UIBind3D final : public Component {
public:
    static void Describe(Class<UIBind3D>& c);

    void CheckController();

    Ref<Node> m_trans_3D;
    Ref<Camera> m_camera_3D;
    Vector3 m_offset_3D;
    Vector2 m_offset_2D;

private:
    void OnUpdate() override;

    Ref<CapsuleCollider> characterController;
};

} // namespace game
