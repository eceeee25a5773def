/*
 * Carries a world position through two cameras: the 3D camera turns it into a screen point, and
 * the canvas camera turns that into a place within the parent, which becomes this node's local
 * position.
 */
#include "ui/widgets/layout/UIBind3D.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Node.h"

namespace game {

void UIBind3D::Describe(Class<UIBind3D>& c) {
    c.Base<Component>();
    c.Field<&UIBind3D::m_trans_3D>();
    c.Field<&UIBind3D::m_camera_3D>();
    c.Field<&UIBind3D::m_offset_3D>();
    c.Field<&UIBind3D::m_offset_2D>();
}

void UIBind3D::CheckController() {
    // The lookup repeats until a capsule is found, which is then kept.
    if (!characterController && m_trans_3D)
        characterController = m_trans_3D->Get<CapsuleCollider>();
}

void UIBind3D::OnUpdate() {
    const Ref<Camera> canvasCamera = CanvasCameraOf(*node());
    if (!m_trans_3D || !m_camera_3D || !canvasCamera || !node()->parent())
        return;
    CheckController();
    Vector3 world = m_trans_3D->position() + m_offset_3D;
    if (characterController)
        world.y += characterController->height;
    // A point that cannot be converted leaves the element where it was.
    if (const auto local = ScreenToLocal(*node()->parent(), m_camera_3D->WorldToScreen(world).xy(), canvasCamera))
        node()->SetLocalPosition(*local + m_offset_2D);
}

} // namespace game
