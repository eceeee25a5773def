#pragma once

#include "engine/input/PointerDispatcher.h"
#include "engine/scene/Component.h"

namespace game {

/// The base of the components that take a pointer event and then let it through to what lies below them.
class PassEvent : public Component {
public:
    static void Describe(Class<PassEvent>& c);

    /// `Pass(event, &IPointerClickHandler::OnPointerClick)` calls that handler on the other nodes under the pointer,
    /// front first.
    template <class Handler>
    void Pass(const PointerEvent& data, void (Handler::*function)(const PointerEvent&)) {
        PassWith(data, [&](const Ref<Node>& below) { return PointerDispatcher::Send(below, function, data); });
    }

    /// Stops at the first node that has such a handler.
    bool passOne = true;

private:
    void PassWith(const PointerEvent& data, const std::function<bool(const Ref<Node>&)>& send);

    bool passing = false;
};

} // namespace game
