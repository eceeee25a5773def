#include "ui/windows/ViewModelCamera.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "ui/windows/UIMgr.h"

#include <limits>

namespace game {

void ViewModelCamera::Describe(Class<ViewModelCamera>& c) {
    c.Base<Component>();
    c.Field<&ViewModelCamera::layer>();
}

void ViewModelCamera::OnCreate() {
    const Ref<UIMgr> windows = UIMgr::singleton();
    const Ref<Camera> pattern = windows ? windows->camera() : nullptr;
    if (!pattern)
        return;
    camera = node()->Add<Camera>();
    camera->orthographic = pattern->orthographic;
    camera->orthographicSize = pattern->orthographicSize;
    camera->fieldOfView = pattern->fieldOfView;
    camera->nearPlane = pattern->nearPlane;
    camera->farPlane = pattern->farPlane;
    camera->cullingMask = MaskOf(layer);
    camera->eventMask = MaskOf(layer);
    camera->clearMode = ClearMode::Depth;
    // Above any depth that the canvas's camera may have when the window collects its cameras, so that the stack keeps
    // this one above that one.
    camera->SetDepth(std::numeric_limits<float>::max());
}

/// The stack places the canvas's camera, and moves it with the window's slot.
void ViewModelCamera::OnLateUpdate() {
    const Ref<Canvas> canvas = Canvas::RootOf(*node());
    const Ref<Camera> eye = canvas ? canvas->camera() : nullptr;
    if (!camera || !eye)
        return;
    node()->SetPosition(eye->node()->position());
    node()->SetRotation(eye->node()->rotation());
}

} // namespace game
