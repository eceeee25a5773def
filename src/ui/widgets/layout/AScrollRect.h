#pragma once

#include "engine/scene/Component.h"

namespace game {

class Camera;
class ScrollView;
class Tween;

/// Beside a scroll view in a window: slides a chosen child into the middle.
class AScrollRect final : public Component {
public:
    static void Describe(Class<AScrollRect>& c);

    /// Also beyond the content's ends. It works once the window has its camera, and then once until StopAutoScroll.
    void CenterToSelected(const Ref<Node>& selected);
    void StopAutoScroll();
    Ref<ScrollView> GetScrollRect() const;

    float TweenMoveTime = 0.3f;
    /// The viewport lets the pointer through if the content, as first laid out, is no higher than it.
    bool ignoreRaycastOnLimit = false;

private:
    void OnStart() override { StartRoutine(SetCamera()); }
    Routine SetCamera();
    Ref<Camera> WindowCamera() const;
    Ref<Node> Viewport() const;

    Ref<Camera> camera1;
    Ref<Tween> tweenOperator;
};

} // namespace game
