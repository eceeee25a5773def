/*
 * Replaces the culling mask of a view's canvas camera as a whole, to the models' layers and back
 * to the canvas's.
 */
#include "ui/windows/ViewCameraMask.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "ui/windows/View.h"

namespace game {

namespace {

Ref<Camera> CameraOf(const View& view) {
    const Ref<Canvas>& root = view.RootCanvas();
    return root ? root->camera() : nullptr;
}

} // namespace

bool WidenViewCamera(const View& view) {
    const Ref<Camera> camera = CameraOf(view);
    if (!camera)
        return false;
    // Assigned, not added: layers set on this camera by other code are dropped.
    camera->cullingMask = MaskOf(Layer::Role) | MaskOf(Layer::UI) | MaskOf(Layer::Default);
    return true;
}

void NarrowViewCamera(const View& view) {
    if (const Ref<Camera> camera = CameraOf(view))
        camera->cullingMask = MaskOf(Layer::UI);
}

} // namespace game
