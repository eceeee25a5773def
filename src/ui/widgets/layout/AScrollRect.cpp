/*
 * Slides a scroll view's content until a chosen child sits in the middle of the viewport.
 * SetCamera, started with the component, waits for the window's camera, and CenterToSelected does
 * nothing before that. The running or finished tween stays in tweenOperator and blocks further
 * slides until StopAutoScroll clears it.
 */
#include "ui/widgets/layout/AScrollRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/Camera.h"
#include "engine/tween/NodeTweens.h"
#include "ui/windows/View.h"

namespace game {

void AScrollRect::Describe(Class<AScrollRect>& c) {
    c.Base<Component>();
    c.Field<&AScrollRect::TweenMoveTime>();
    c.Field<&AScrollRect::ignoreRaycastOnLimit>();
}

Ref<ScrollView> AScrollRect::GetScrollRect() const {
    return node()->Get<ScrollView>();
}

Ref<Node> AScrollRect::Viewport() const {
    const Ref<Node> viewport = GetScrollRect()->viewport;
    return viewport ? viewport : node();
}

Ref<Camera> AScrollRect::WindowCamera() const {
    const Ref<View> view = node()->GetAbove<View>();
    return view && view->canvas() ? view->canvas()->camera() : nullptr;
}

Routine AScrollRect::SetCamera() {
    while (!(camera1 = WindowCamera()))
        co_await NextFrame();
    if (!ignoreRaycastOnLimit)
        co_return;

    // The height is compared only after two frame ends, which gives the content time to be laid
    // out.
    co_await EndOfFrame();
    co_await EndOfFrame();
    const Ref<LayoutGroup> layout = GetScrollRect()->content->Get<LayoutGroup>();
    const Ref<Image> catcher = Viewport()->Get<Image>();
    // A viewport 600 high with content of 450 stops catching the pointer; with content of 900 it
    // goes on.
    if (layout && catcher && Viewport()->size().y >= layout->preferredHeight())
        catcher->hittable = false;
}

void AScrollRect::CenterToSelected(const Ref<Node>& selected) {
    if (!camera1 || !tweenOperator.IsNull())
        return;
    const Ref<ScrollView> view = GetScrollRect();
    // The content moves by the distance the child is off centre: with the middle at x 500 and the
    // child at 800, by -300.
    Vector3 offset = Viewport()->TransformPoint(Viewport()->rect().center()) - selected->position();
    if (view->horizontal)
        offset.y = 0;
    else if (view->vertical)
        offset.x = 0;
    tweenOperator = TweenPosition(view->content, view->content->position() + offset, TweenMoveTime);
}

void AScrollRect::StopAutoScroll() {
    if (const Ref<Tween> tween = std::exchange(tweenOperator, nullptr))
        tween->Kill();
}

} // namespace game
