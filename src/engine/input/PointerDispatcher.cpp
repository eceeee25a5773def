/*
 * Turns the frame's touches and wheel into calls on the handlers of scene nodes. Each touch that
 * begins while the dispatcher is enabled gets a Press, which remembers its targets from Begin
 * through Drag to End and is then removed. Dispatch runs after Input has built the frame's state,
 * follows the touches first, then the wheel, and updates the selected node last, so that node
 * already reflects this frame's presses.
 */
#include "engine/input/PointerDispatcher.h"

#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace game {

namespace {

constexpr float DragThresholdPixels = 10;

void Aim(PointerEvent& event, Vector2 position) {
    Hit hit = TopHitAt(position);
    event.position = position;
    event.hit = std::move(hit.node);
    event.camera = std::move(hit.camera);
}

} // namespace

PointerDispatcher& PointerDispatcher::Current() {
    return Engine::Service<PointerDispatcher>();
}

// Current() creates the input if need be, and creating it subscribes BeginFrame. Were the order
// reversed, Dispatch would read the touches of the frame before.
void PointerDispatcher::OnConstructed() {
    // The input has to subscribe first.
    Input::Current();
    Engine::Current().onInput.Add<&PointerDispatcher::Dispatch>(this);
}

void PointerDispatcher::Select(const Ref<Node>& node) {
    if (node == selection)
        return;
    // The argument may refer to `selection` itself or to something a handler changes, so a
    // reference of our own is held across the calls.
    const Ref<Node> next = node;
    Send(std::exchange(selection, next), &ISelectHandler::OnDeselect);
    // OnDeselect may have selected another node in the meantime; that inner call has then done its
    // own notifying.
    if (selection == next)
        Send(next, &ISelectHandler::OnSelect);
}

bool PointerDispatcher::IsTouchOverCanvas(int touchId) const {
    return Input::Current().touches().Exists(
        [&](const Touch& touch) { return touch.id == touchId && TopHitAt(touch.position).node; });
}

void PointerDispatcher::Dispatch() {
    RunGuarded("Input handler", [this] { onBeforeEvents.Raise(); });
    const Input& input = Input::Current();
    for (const Touch& touch : input.touches())
        Follow(touch);
    if (enabled && input.wheel() != Vector2::Zero)
        TurnWheel(input.pointerPosition(), input.wheel());

    // A node that was hidden or removed loses the selection without an OnDeselect.
    if (!selection || !selection->activeInTree())
        selection = nullptr;
    Send(selected(), &ISelectHandler::OnUpdateSelected);
}

void PointerDispatcher::Follow(const Touch& touch) {
    // A touch that begins while input is off gets no Press, so the rest of it is ignored even if
    // input comes back on.
    if (touch.phase == TouchPhase::Began) {
        if (enabled) {
            Press& press = presses.Add({});
            press.event.pointerId = touch.id;
            Aim(press.event, touch.position);
            Begin(press);
        }
        return;
    }

    const int index = presses.FindIndex([&](const Press& press) { return press.event.pointerId == touch.id; });
    if (index < 0)
        return;
    Press& press = presses[index];
    press.event.delta = touch.delta;
    if (enabled && touch.phase != TouchPhase::Stationary) {
        Aim(press.event, touch.position);
        Cross(press, press.event.hit);
        if (touch.delta != Vector2::Zero)
            Drag(press);
    }
    // Switching input off in mid-touch closes the press as a cancelled touch does: up, end of drag
    // and exit are sent, but no click.
    if (!enabled || touch.IsOver()) {
        End(press, enabled && touch.phase == TouchPhase::Ended);
        presses.RemoveAt(index);
    }
}

void PointerDispatcher::Begin(Press& press) {
    PointerEvent& event = press.event;
    event.pressPosition = event.position;
    event.pressHit = event.hit;
    event.pressCamera = event.camera;
    press.upTarget = FindHandler<IPointerUpHandler>(event.hit);
    press.clickTarget = FindHandler<IPointerClickHandler>(event.hit);
    press.dragTarget = FindHandler<IDragHandler>(event.hit);

    Cross(press, event.hit);
    Select(FindHandler<ISelectHandler>(event.hit));
    Send(FindHandler<IPointerDownHandler>(event.hit), &IPointerDownHandler::OnPointerDown, event);
    Send(press.dragTarget, &IDragHandler::OnDragPossible, event);
}

void PointerDispatcher::Drag(Press& press) {
    PointerEvent& event = press.event;
    if (!event.dragging) {
        // Measured from the press, not from the last move: 6 across and 8 up is a distance of 10
        // and starts the drag.
        if (!press.dragTarget || Distance(event.position, event.pressPosition) < DragThresholdPixels)
            return;
        event.dragging = true;
        Send(press.dragTarget, &IDragHandler::OnBeginDrag, event);
        // Once a drag starts, a button inside a dragged list loses its click and gets its up
        // early; clearing the target keeps End from sending that up again. A node that is itself
        // the drag target keeps both.
        if (press.clickTarget != press.dragTarget)
            press.clickTarget = nullptr;
        if (press.upTarget != press.dragTarget)
            Send(std::exchange(press.upTarget, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
    Send(press.dragTarget, &IDragHandler::OnDrag, event);
}

void PointerDispatcher::End(Press& press, bool mayClick) {
    const PointerEvent& event = press.event;
    Send(press.upTarget, &IPointerUpHandler::OnPointerUp, event);
    // The click handler under the release must be the one found at the press, so sliding off a
    // button gives up its click.
    if (mayClick && FindHandler<IPointerClickHandler>(event.hit) == press.clickTarget)
        Send(press.clickTarget, &IPointerClickHandler::OnPointerClick, event);
    if (event.dragging)
        Send(press.dragTarget, &IDragHandler::OnEndDrag, event);
    Cross(press, nullptr);
}

void PointerDispatcher::Cross(Press& press, const Ref<Node>& hit) {
    // Runs backwards so that removal skips none, and the node entered last is left first. A node
    // counts as entered while the hit is at or below it, so moving on to its child sends no exit.
    for (int i = press.entered.Count() - 1; i >= 0; --i)
        if (!hit || !hit->IsAtOrBelow(*press.entered[i]))
            Send(press.entered.RemoveAt(i), &IPointerCrossingHandler::OnPointerExit, press.event);

    const Ref<Node> target = FindHandler<IPointerCrossingHandler>(hit);
    if (target && !press.entered.Contains(target)) {
        press.entered.Add(target);
        Send(target, &IPointerCrossingHandler::OnPointerEnter, press.event);
    }
}

// Uses an event of its own, so turning the wheel during a press leaves that press's hit and
// position alone.
void PointerDispatcher::TurnWheel(Vector2 position, Vector2 notches) {
    PointerEvent event;
    event.wheel = notches;
    Aim(event, position);
    Send(FindHandler<IWheelHandler>(event.hit), &IWheelHandler::OnWheel, event);
}

} // namespace game
