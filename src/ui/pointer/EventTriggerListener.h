/*
 * Turns the engine's pointer, drag and selection handlers into callbacks that other code assigns.
 * Get yields one listener per node, so its users share the same set of callbacks. Most handlers
 * pass on just the node, while dragging adds the movement and a click also offers the whole event.
 */
#pragma once

#include "base/Callback.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace game {

/// Pointer events as callbacks. It takes every kind, so none of them reaches the nodes above.
class EventTriggerListener final : public Component,
                                   public IPointerClickHandler,
                                   public IPointerDownHandler,
                                   public IPointerUpHandler,
                                   public IPointerCrossingHandler,
                                   public IDragHandler,
                                   public ISelectHandler {
public:
    using VoidDelegate = Action<const Ref<Node>&>;
    using VectorDelegate = Action<const Ref<Node>&, Vector2>;

    /// The node's listener, which is added if need be.
    static Ref<EventTriggerListener> Get(const Ref<Node>& go);

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent&) override { Invoke(onDown, node()); }
    void OnPointerUp(const PointerEvent&) override { Invoke(onUp, node()); }
    void OnPointerEnter(const PointerEvent&) override { Invoke(onEnter, node()); }
    void OnPointerExit(const PointerEvent&) override { Invoke(onExit, node()); }
    // The vector is the event's delta, not the pointer's position.
    void OnDrag(const PointerEvent& event) override { Invoke(onDrag, node(), event.delta); }
    // This fires when the drag ends, wherever the pointer is then; leaving the node is onExit.
    void OnEndDrag(const PointerEvent&) override { Invoke(onDragOut, node()); }
    void OnSelect() override { Invoke(onSelect, node()); }
    void OnUpdateSelected() override { Invoke(onUpdateSelect, node()); }

    // Assigning a callback replaces the one that another user of the same node had set.
    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VectorDelegate onDrag;
    VoidDelegate onDragOut;
    // Called after onClick for the same click, for code that needs the event's details.
    Action<const PointerEvent&> onClickEvent;

private:
    void OnMarkedDestroyed() override;
};

} // namespace game
