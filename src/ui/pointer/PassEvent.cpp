#include "ui/pointer/PassEvent.h"

#include "engine/input/HitTest.h"

namespace game {

void PassEvent::Describe(Class<PassEvent>& c) {
    c.Base<Component>();
    c.Field<&PassEvent::passOne>();
}

void PassEvent::PassWith(const PointerEvent& data, const std::function<bool(const Ref<Node>&)>& send) {
    // A layer that was itself passed the event finds its own node under the pointer, and would pass it on for ever.
    if (std::exchange(passing, true))
        return;
    for (const Hit& hit : HitsAt(data.position))
        if (hit.node != data.hit && hit.node != node() && send(hit.node) && passOne)
            break;
    passing = false;
}

} // namespace game
