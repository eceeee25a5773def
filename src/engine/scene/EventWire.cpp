/*
 * Hooks a wire into a component's event and forwards each raise to a method, as long as the weakly
 * held receiver exists.
 */
#include "engine/scene/EventWire.h"

#include "engine/scene/Component.h"

namespace game {

void EventWire::Connect(Component& holder, const TypeInfo& eventType, void* event) {
    holder.life.wires.Add(this);
    // Without a constant, the event must supply at least as many values as the method has
    // parameters; extra ones are dropped.
    eventType.event->add(event, this, [this](std::span<const Value> values) {
        if (const Ref<Object> receiver = target.Lock())
            method.Invoke(*receiver, constant ? std::span(&*constant, 1) : values.first(method.parameters.size()));
    });
}

} // namespace game
