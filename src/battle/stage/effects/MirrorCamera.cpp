/*
 * Keeps the mirror camera in step with the fight camera and places mirrored effects. The camera
 * made last is shared through MirrorCamera::current(), which a MirrorEffect reads once, at its
 * creation, so the camera has to exist before the effect. SetBindCarmera copies the settings once;
 * place and field of view then follow at every late update, and the flip is applied anew just
 * before culling. UVGameObject stands apart and only scrolls a material.
 */
#include "battle/stage/effects/MirrorCamera.h"

#include "base/Class.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game::stage {

void MirrorCamera::Describe(Class<MirrorCamera>& c) {
    c.Base<Component>();
    c.Field<&MirrorCamera::bindTransform>();
    c.Field<&MirrorCamera::flipHorizontal>();
    c.Method<&MirrorCamera::SetBindCarmera>();
}

Weak<Camera>& MirrorCamera::current() {
    static Weak<Camera> last;
    return last;
}

void MirrorCamera::OnCreate() {
    camera = node()->Get<Camera>();
    myTransform = node();
    // Becomes empty when this node has no Camera; SetBindCarmera then does no more than store its
    // argument.
    current() = camera;
    if (bindTransform)
        bindCamera = bindTransform->Get<Camera>();
    if (camera) {
        camera->onPreCull.Add<&MirrorCamera::PreCull>(this);
        camera->invertCulling = flipHorizontal;
    }
}

void MirrorCamera::SetBindCarmera(const Ref<Camera>& c) {
    bindCamera = c;
    const Ref<Camera> mirror = current().Lock();
    if (!c || !mirror)
        return;
    // The mirror keeps clearing only depth, or it would wipe the picture it is drawn over.
    const ClearMode clear = mirror->clearMode;
    mirror->orthographic = c->orthographic;
    mirror->orthographicSize = c->orthographicSize;
    mirror->fieldOfView = c->fieldOfView;
    mirror->nearPlane = c->nearPlane;
    mirror->farPlane = c->farPlane;
    mirror->viewport = c->viewport;
    mirror->background = c->background;
    mirror->target = c->target;
    mirror->clearMode = clear;
    mirror->cullingMask = MaskOf(Layer::MirrorEffect);
    // One above the fight camera, so that the mirrored effects are drawn over its picture.
    mirror->SetDepth(c->depth() + 1);
    bindTransform = c->node();
}

void MirrorCamera::PreCull() {
    // Starts from the plain projection each time; negating the one set last frame would undo the
    // flip on every second frame.
    camera->ResetProjection();
    Matrix projection = camera->projection();
    if (flipHorizontal)
        for (int row = 0; row < 4; ++row)
            projection.At(row, 0) = -projection.At(row, 0);
    camera->SetProjection(projection);
    // A flipped projection reverses the winding of every triangle.
    camera->invertCulling = flipHorizontal;
}

void MirrorCamera::OnLateUpdate() {
    if (bindTransform) {
        myTransform->SetPosition(bindTransform->position());
        myTransform->SetLocalScale(bindTransform->localScale());
        myTransform->SetRotation(bindTransform->rotation());
    }
    if (bindCamera && camera)
        camera->fieldOfView = bindCamera->fieldOfView;
}

void MirrorEffect::Describe(Class<MirrorEffect>& c) {
    c.Base<Component>();
    c.Field<&MirrorEffect::bindTransform>();
    c.Method<&MirrorEffect::SyncLayer>();
}

void MirrorEffect::OnCreate() {
    if (const Ref<Camera> mirror = MirrorCamera::current().Lock())
        myCameraTransform = mirror->node();
    myTransform = node();
    SetLayerInChildren(myTransform, static_cast<int>(Layer::MirrorEffect));
}

void MirrorEffect::SyncLayer() {
    SetLayerInChildren(myTransform, static_cast<int>(Layer::MirrorEffect));
}

void MirrorEffect::SetLayerInChildren(const Ref<Node>& node, int layer) {
    if (node)
        node->SetLayerOfSubtree(static_cast<Layer>(layer));
}

void MirrorEffect::SetBindPos(const Ref<Node>& b) {
    if (b && myCameraTransform) {
        const float cameraX = myCameraTransform->position().x;
        const float x = b->position().x;
        // Both branches give 2 * cameraX - x. With the camera at 2, x = 5 goes to 5 + 3 * -2 = -1,
        // and x = -1 goes to 2 + 2 + 1 = 5. The place is worked out from b, so while b is another
        // node a repeated call does not flip the effect back.
        const float mirrored = x >= cameraX ? x + (x - cameraX) * -2 : cameraX + cameraX - x;
        const Vector3 own = myTransform->position();
        myTransform->SetPosition({mirrored, own.y, own.z});
        lastPos = myTransform->position();
    } else if (lastPos != Vector3::Zero) {
        // A zero lastPos counts as no place remembered, and then the effect stays where it is.
        myTransform->SetPosition(lastPos);
    }
    // The camera does the flip, so a negative x scale here would turn the picture back.
    if (const Vector3 scale = myTransform->localScale(); scale.x < 0)
        myTransform->SetLocalScale({-scale.x, scale.y, scale.z});
}

void MirrorEffect::DestoryConnect(const Ref<Node>& t) {
    if (t == bindTransform)
        bindTransform = nullptr;
}

void UVGameObject::Describe(Class<UVGameObject>& c) {
    c.Base<Component>();
    c.Field<&UVGameObject::speed>();
}

void UVGameObject::OnCreate() {
    if (const Ref<Renderer> renderer = node()->Get<Renderer>())
        m_material = renderer->material();
}

void UVGameObject::OnUpdate() {
    if (!m_material || speed == Vector2::Zero)
        return;
    const float seconds = GameTime::delta();
    // The offset grows without wrapping: speed 0.5 and a delta of 0.02 add 0.01. A material
    // without the property is left alone.
    if (m_material->Has("_OffsetX"))
        m_material->SetFloat("_OffsetX", m_material->GetFloat("_OffsetX") + speed.x * seconds);
    if (m_material->Has("_OffsetY"))
        m_material->SetFloat("_OffsetY", m_material->GetFloat("_OffsetY") + speed.y * seconds);
}

} // namespace game::stage
