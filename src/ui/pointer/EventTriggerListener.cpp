/*
 * Finds or adds a node's listener, forwards clicks to two callbacks, and drops the callbacks when
 * the component is marked destroyed.
 */
#include "ui/pointer/EventTriggerListener.h"

#include "base/Log.h"
#include "engine/scene/Node.h"

namespace game {

Ref<EventTriggerListener> EventTriggerListener::Get(const Ref<Node>& go) {
    if (!go) {
        console::Error("EventTriggerListener_go_is_NULL");
        return nullptr;
    }
    return go->GetOrAdd<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(const PointerEvent& event) {
    Invoke(onClick, node());
    Invoke(onClickEvent, event);
}

void EventTriggerListener::OnMarkedDestroyed() {
    // Clearing them lets go of whatever they captured; onDrag and onClickEvent have types of their
    // own, so they cannot join this chain.
    onClick = onDown = onEnter = onExit = onUp = onSelect = onUpdateSelect = onDragOut = nullptr;
    onDrag = nullptr;
    onClickEvent = nullptr;
}

} // namespace game
