#pragma once

#include "base/Class.h"

namespace game {

class Component;

/// A subscription that a template made: an event of a component calls a described method. Unlike other subscriptions
/// it is known to the component, so that a clone can be given its own.
class EventWire final : public Object {
public:
    /// The method gets the constant if there is one, else the event's values if it has parameters.
    EventWire(Object* target, const MethodInfo& method, std::optional<Value> constant)
        : target(target), method(method), constant(std::move(constant)) {}

    /// `event` is a member of `holder` or of a record inside it.
    void Connect(Component& holder, const TypeInfo& eventType, void* event);

    const Weak<Object> target;
    const MethodInfo& method;
    const std::optional<Value> constant;
};

} // namespace game
