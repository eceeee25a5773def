/*
 * Copies the window camera's projection into a second camera that sees just the models' layer, and
 * shows the result on this node's raw image. OnCreate builds that camera switched off. From then
 * on OnLateUpdate makes it follow the canvas's camera, with a picture of matching pixel size, and
 * lays the node over the canvas. The picture is owned here, so a resize and OnDestroy both destroy
 * it.
 */
#include "modes/tower/scene/TowerModelsImage.h"

#include "base/Numeric.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "ui/windows/UIMgr.h"

namespace game::tower {

void TowerModelsImage::Describe(Class<TowerModelsImage>& c) {
    c.Base<Component>();
    c.Field<&TowerModelsImage::layer>();
}

void TowerModelsImage::OnCreate() {
    const Ref<UIMgr> windows = UIMgr::singleton();
    const Ref<Camera> pattern = windows ? windows->camera() : nullptr;
    // With no window camera to copy, `eye` stays null and OnLateUpdate does nothing.
    if (!pattern)
        return;
    eyeNode = Node::Create("ModelsCamera", node());
    eye = eyeNode->Add<Camera>();
    eye->orthographic = pattern->orthographic;
    eye->orthographicSize = pattern->orthographicSize;
    eye->fieldOfView = pattern->fieldOfView;
    eye->nearPlane = pattern->nearPlane;
    eye->farPlane = pattern->farPlane;
    eye->cullingMask = MaskOf(layer);
    eye->eventMask = MaskOf(layer);
    eye->clearMode = ClearMode::Color;
    eye->background = Color::Clear;
    // Without its picture it would clear and draw the screen itself.
    eye->SetEnabled(false);
    // A raw image without its picture would draw white.
    if (const Ref<RawImage> image = node()->Get<RawImage>()) {
        image->hittable = false;
        image->SetEnabled(false);
    }
}

void TowerModelsImage::OnDestroy() {
    if (picture)
        picture->Destroy();
    picture = nullptr;
}

void TowerModelsImage::OnLateUpdate() {
    const Ref<Canvas> canvas = Canvas::RootOf(*node());
    const Ref<Camera> canvasCamera = canvas ? canvas->camera() : nullptr;
    if (!eye || !canvasCamera)
        return;
    Follow(*canvasCamera);
    CoverCanvas();
}

/// Draws while the canvas's camera draws, takes taps while it does, and sees what it sees.
void TowerModelsImage::Follow(const Camera& canvasCamera) {
    eyeNode->SetPosition(canvasCamera.node()->position());
    eyeNode->SetRotation(canvasCamera.node()->rotation());
    const Vector2 pixels = canvasCamera.pixelRect().size();
    const int width = ToInt(pixels.x), height = ToInt(pixels.y);
    // A view under one pixel keeps the old picture. Going from 1280x720 to 1920x1080 destroys it
    // and gives a new one to both the camera and the raw image.
    if (width >= 1 && height >= 1 && (!picture || picture->width != width || picture->height != height)) {
        if (picture)
            picture->Destroy();
        picture = New<RenderTexture>(width, height);
        eye->target = picture;
        if (const Ref<RawImage> image = node()->Get<RawImage>()) {
            image->SetTexture(picture);
            image->SetEnabled(true);
        }
    }
    const bool drawing = picture && canvasCamera.running() && canvasCamera.node()->activeInTree();
    eye->SetEnabled(drawing);
    // An event mask of 0 keeps taps from the models while they are not drawn or the canvas's
    // camera takes none.
    eye->eventMask = drawing && canvasCamera.eventMask != 0 ? MaskOf(layer) : 0;
}

/// The picture is the canvas's own view, so it lies over the whole canvas.
void TowerModelsImage::CoverCanvas() {
    const Ref<Canvas> canvas = Canvas::RootOf(*node());
    const Ref<Node> parent = node()->parent();
    if (!canvas || !parent)
        return;
    const Node& whole = *canvas->node();
    constexpr Vector2 Middle{0.5f, 0.5f};
    // With both anchors on one point, the size delta is the node's full size, whatever the
    // parent's size.
    node()->SetAnchors(Middle, Middle);
    node()->SetPivot(Middle);
    node()->SetSizeDelta(whole.sizeDelta());
    const Vector3 outer = whole.worldScale(), inner = parent->worldScale();
    // Dividing by the parent's scale gives the node the canvas's world scale: 0.01 on the canvas
    // under a parent of 0.02 needs a local 0.5.
    node()->SetLocalScale({outer.x / inner.x, outer.y / inner.y, outer.z / inner.z});
    node()->SetPosition(whole.position());
    node()->SetRotation(whole.rotation());
}

} // namespace game::tower
