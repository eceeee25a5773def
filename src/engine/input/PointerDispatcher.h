#pragma once

// Turns the touches of each frame into pointer events, before any update runs. A handler that throws is logged, and the
// others are still called.

#include "base/Event.h"
#include "base/List.h"
#include "base/Log.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Node.h"

namespace game {

struct Touch;

class PointerDispatcher final : public Object {
public:
    /// The running engine's dispatcher.
    static PointerDispatcher& Current();

    /// While it is off, no press begins, and presses that were under way end without a click. An event that is being
    /// delivered still reaches all of its handlers, and the selected node still takes typing.
    bool enabled = true;
    /// Once a frame, on or off: the frame's touches are known, and no pointer event has been sent yet.
    Event<> onBeforeEvents;

    Ref<Node> selected() const { return selection ? selection : nullptr; }
    /// Takes null too.
    void Select(const Ref<Node>& node);

    /// Whether that touch lies on something hittable.
    bool IsTouchOverCanvas(int touchId) const;

    /// The node itself or its nearest ancestor with a running handler of that kind. Takes null too.
    template <class Handler>
    static Ref<Node> FindHandler(Ref<Node> node);

    /// Calls the running handlers on that very node, and answers whether there was one. This is how an event is passed
    /// on: `Send(hit.node, &IPointerClickHandler::OnPointerClick, event)`. Takes null too.
    template <class Handler, class... Args>
    static bool Send(const Ref<Node>& node, void (Handler::*method)(const Args&...), const Args&... args);

private:
    /// One touch, from its beginning to its end.
    struct Press {
        PointerEvent event;
        Ref<Node> upTarget;
        Ref<Node> clickTarget;
        Ref<Node> dragTarget;
        List<Ref<Node>> entered;
    };

    void OnConstructed() override;
    void Dispatch();
    void Follow(const Touch& touch);
    void Begin(Press& press);
    void Drag(Press& press);
    void End(Press& press, bool mayClick);
    void Cross(Press& press, const Ref<Node>& hit);
    void TurnWheel(Vector2 position, Vector2 notches);

    List<Press> presses;
    Ref<Node> selection;
};

template <class Handler>
Ref<Node> PointerDispatcher::FindHandler(Ref<Node> node) {
    for (; node; node = node->parent())
        for (const Ref<Component>& component : node->components())
            if (component->running() && Is<Handler>(component))
                return node;
    return nullptr;
}

template <class Handler, class... Args>
bool PointerDispatcher::Send(const Ref<Node>& node, void (Handler::*method)(const Args&...), const Args&... args) {
    if (!node)
        return false;
    // Chosen beforehand: a handler that closes its window must not keep the click from the sound beside it.
    const List<Ref<Component>> handlers = node->components().FindAll(
        [](const Ref<Component>& component) { return component->running() && Is<Handler>(component); });
    for (const Ref<Component>& handler : handlers)
        if (handler)
            RunGuarded("Input handler", [&] { (As<Handler>(handler).get()->*method)(args...); });
    return !handlers.IsEmpty();
}

} // namespace game
