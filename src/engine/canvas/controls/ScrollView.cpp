/*
 * Moves the content by drag, wheel, coasting or scroll bar, within the range that RestRange
 * derives from the viewport and the content's box. The pointer handlers write the anchored
 * position at once. OnLateUpdate then measures the velocity while a drag lasts, or lets Coast use
 * it up, and afterwards updates the bars and raises onScrolled if the position differs from
 * lastPosition. It sets the bars silently, since their event would come back here as a new scroll
 * and stop the coasting.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "base/Class.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

namespace {

// Rates of exponential decay, per second.
constexpr float CoastingDrag = 2;
constexpr float OvershootDrag = 25;
constexpr float SpringBack = 12;
constexpr float VelocitySmoothing = 20;

// In canvas units a second. Exponential decay never reaches zero, so Coast ends the motion below
// this speed, and the spring below the distance that follows.
constexpr float RestingSpeed = 5;
constexpr float RestingDistance = 0.1f;
/// Content this close to its range is left alone, so that rounding never keeps a canvas busy.
constexpr float Tolerance = 0.01f;
constexpr float UnitsPerNotch = 60;

/// How far the content follows a pull past its end: ever less, and never as far as the view is long.
float Stretch(float pull, float viewLength) {
    // In a view 100 long, a pull of 100 moves the content 5500 / 155, or about 35.
    constexpr float Give = 0.55f;
    return viewLength > 0 ? pull * Give * viewLength / (std::abs(pull) * Give + viewLength) : 0;
}

/// From the plane of an ancestor to that of the node. It does not go through the world, which a window that opens
/// from a scale of zero has flattened.
Matrix FromAncestor(const Node& ancestor, const Node& node) {
    // The ancestor must be the node itself or lie above it, or the recursion would run past the
    // root. ViewRect checks this first.
    if (&node == &ancestor)
        return {};
    // Depth is scaled by 1, so that a zero there cannot leave the matrix without an inverse.
    const Matrix toParent = Matrix::Compose(node.localPosition(), node.localRotation(), {node.localScale().xy(), 1});
    return toParent.Inverse() * FromAncestor(ancestor, *node.parent());
}

} // namespace

void ScrollView::Describe(Class<ScrollView>& c) {
    c.Base<Component>();
    c.Field<&ScrollView::content>();
    c.Field<&ScrollView::viewport>();
    c.Field<&ScrollView::horizontal>();
    c.Field<&ScrollView::vertical>();
    c.Field<&ScrollView::movement>();
    c.Field<&ScrollView::inertia>();
    c.Field<&ScrollView::horizontalBar>();
    c.Field<&ScrollView::verticalBar>();
    c.Field<&ScrollView::onScrolled>();
}

float ScrollView::Range::Clamp(int axis, float position) const {
    const float clamped = std::max(low[axis], std::min(position, high[axis]));
    // Returning the very same number lets Coast test with == whether the content is in range.
    return std::abs(clamped - position) < Tolerance ? position : clamped;
}

void ScrollView::OnCreate() {
    if (!viewport)
        viewport = node();
    // Without this the first update would take the content's starting place for a movement.
    if (content)
        lastPosition = content->anchoredPosition();
    if (horizontalBar)
        horizontalBar->onValueChanged.Add(this, [this](float value) { SetNormalizedPosition(0, value); });
    if (verticalBar)
        verticalBar->onValueChanged.Add(this, [this](float value) { SetNormalizedPosition(1, value); });
}

void ScrollView::OnDisable() {
    // Later events of the same pointer find no drag and are ignored, even if the view is enabled
    // again.
    drag.reset();
    StopMovement();
}

bool ScrollView::HasContent() const {
    return content && content->parent();
}

// Call it only when HasContent is true, as the content's parent is used unchecked.
Rect ScrollView::ViewRect() const {
    const Ref<Node>& view = viewport ? viewport : node();
    const Node& holder = *content->parent();
    if (view == content->parent())
        return view->rect();
    const bool isAbove = holder.IsAtOrBelow(*view);
    return TransformRect(isAbove ? FromAncestor(*view, holder) : holder.WorldToLocal() * view->localToWorld(),
                         view->rect());
}

ScrollView::Range ScrollView::RestRange() const {
    const Rect view = ViewRect();
    // Taken through the content's own matrix, so its scale and rotation count towards the space it
    // needs.
    const Rect box = TransformRect(content->localMatrix(), content->rect());
    Range range;
    for (const int axis : {0, 1}) {
        // In a view 100 long, a box of 300 has an excess of 200, and low lies 200 below high. A
        // box of 60 has an excess of -40, so both ends coincide; with the pivot at 1 they lie 40
        // past the near end, which brings the far edges together.
        const float excess = box.size()[axis] - view.size()[axis];
        const float atNearEnd = content->anchoredPosition()[axis] + view.min()[axis] - box.min()[axis];
        range.high[axis] = atNearEnd - std::min(excess, 0.0f) * content->pivot()[axis];
        range.low[axis] = range.high[axis] - std::max(excess, 0.0f);
    }
    return range;
}

Vector2 ScrollView::normalizedPosition() const {
    // An axis without room to travel keeps this default, which also avoids a division by zero.
    Vector2 normalized = Vector2::Up;
    if (!HasContent())
        return normalized;
    // The content moves against the scrolling, so high counts as 0 and low as 1: between 0 and
    // -200, a position of -50 gives 0.25.
    const Range range = RestRange();
    for (const int axis : {0, 1})
        if (const float travel = range.high[axis] - range.low[axis]; travel > Tolerance)
            normalized[axis] = (range.high[axis] - content->anchoredPosition()[axis]) / travel;
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    for (const int axis : {0, 1})
        if (Scrolls(axis))
            SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!HasContent())
        return;
    // The content may have been filled in this very frame.
    SettleLayout(*content);
    const Range range = RestRange();
    Vector2 anchored = content->anchoredPosition();
    // A position outside 0 to 1 puts the content past its end; on an axis that scrolls, Coast then
    // brings it back unless movement is free.
    anchored[axis] = LerpUnclamped(range.high[axis], range.low[axis], position);
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!HasContent())
        return;
    // Measured from the press, so the way covered before the drag began is not lost. A second
    // pointer that begins a drag takes over from the first.
    if (const auto pointer = ScreenToLocal(*content->parent(), event.pressPosition, event.pressCamera))
        drag = DragStart{event.pointerId, *pointer, content->anchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag || drag->pointerId != event.pointerId || !HasContent())
        return;
    const auto pointer = ScreenToLocal(*content->parent(), event.position, event.pressCamera);
    if (!pointer)
        return;

    const Range range = RestRange();
    Vector2 position = content->anchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis))
            continue;
        // Counted from the start of the drag and not from the last position, or the stretch would
        // be applied again to its own result at each event.
        const float wanted = (drag->content + *pointer - drag->pointer)[axis];
        position[axis] = movement == ScrollMovement::Free ? wanted : range.Clamp(axis, wanted);
        if (movement == ScrollMovement::Elastic)
            position[axis] += Stretch(wanted - position[axis], ViewRect().size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (drag && drag->pointerId == event.pointerId)
        drag.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const int axis = vertical ? 1 : 0;
    if (!HasContent() || !Scrolls(axis))
        return;
    Vector2 position = content->anchoredPosition();
    // A positive wheel.y scrolls towards the top, or towards the left in a view that is only
    // horizontal, where a positive wheel.x scrolls right.
    position[axis] += (vertical ? -event.wheel.y : event.wheel.y - event.wheel.x) * UnitsPerNotch;
    // The wheel stops at the ends in every movement mode, even a free one.
    position[axis] = RestRange().Clamp(axis, position[axis]);
    content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = GameTime::unscaledDelta();
    if (!HasContent() || seconds <= 0)
        return;
    // The canvas settles the layout only after this, and the ends and the bars would lag a frame behind.
    if (content->revision() != contentRevision) {
        SettleLayout(*content);
        // Read after settling, so that changes made by the settling itself do not cause another
        // one in the next frame.
        contentRevision = content->revision();
    }

    Vector2 position = content->anchoredPosition();
    if (drag) {
        // The old velocity keeps a weight that depends on the time passed: about 72% after 1/60 of
        // a second. Holding still before letting go thus lets the speed die away.
        velocity = Lerp((position - lastPosition) / seconds, velocity, std::exp(-VelocitySmoothing * seconds));
    } else {
        const Range range = RestRange();
        for (const int axis : {0, 1})
            if (Scrolls(axis))
                position[axis] = Coast(axis, position[axis], range, seconds);
        content->SetAnchoredPosition(position);
    }

    ShowOnBars();
    if (std::exchange(lastPosition, position) != position)
        onScrolled.Raise(normalizedPosition());
}

float ScrollView::Coast(int axis, float position, const Range& range, float seconds) {
    float& speed = velocity[axis];
    speed *= std::exp(-CoastingDrag * seconds);
    if (!inertia || std::abs(speed) < RestingSpeed)
        speed = 0;
    position += speed * seconds;

    // The speed has already been applied, so a fast coast may cross the end here and is caught in
    // the same frame.
    const float rest = range.Clamp(axis, position);
    if (movement == ScrollMovement::Free || rest == position)
        return position;
    // At 1/60 of a second an overshoot of 40 shrinks to about 33.
    const float overshoot = (position - rest) * std::exp(-SpringBack * seconds);
    if (movement == ScrollMovement::Clamped || std::abs(overshoot) < RestingDistance) {
        speed = 0;
        return rest;
    }
    speed *= std::exp(-OvershootDrag * seconds);
    return rest + overshoot;
}

void ScrollView::ShowOnBars() {
    for (const int axis : {0, 1}) {
        const Ref<ScrollBar>& bar = axis == 0 ? horizontalBar : verticalBar;
        if (!bar)
            continue;
        const float length = content->size()[axis] * std::abs(content->localScale()[axis]);
        // Content without length counts as fitting, and a share of 1 hides the handle.
        bar->SetHandleSize(length > 0 ? ViewRect().size()[axis] / length : 1);
        bar->SetValueSilently(normalizedPosition()[axis]);
    }
}

} // namespace game
