#pragma once

#include "base/Dict.h"
#include "base/Event.h"
#include "base/Value.h"

namespace game {

/// The named events of one view. A handler takes (name, data) or nothing, and goes with its owner.
class EventCore {
public:
    /// Adding a handler twice keeps one.
    template <auto Method, class Owner>
    void addRMetaEventListener(const std::string& type, Owner* owner) {
        if (!owner)
            throw Error("Type:" + type + ", handler不能为空!!!");
        if (auto& handlers = handlersData.GetOrAdd(type); !handlers.template Contains<Method>(owner))
            handlers.template Add<Method>(owner);
    }

    template <auto Method, class Owner>
    void removeRMetaEventListener(const std::string& type, Owner* owner) {
        if (auto* handlers = handlersData.Find(type); handlers && handlers->template Remove<Method>(owner))
            if (handlers->IsEmpty())
                handlersData.Remove(type);
    }

    /// A handler that is added meanwhile is called too.
    void dispatchRMetaEvent(const std::string& type, const Value& data) const;

private:
    Dict<std::string, Event<const std::string&, const Value&>> handlersData;
};

} // namespace game
