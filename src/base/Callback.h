#pragma once

// Single callbacks. One that is stored must not capture a bare `this`. Either tie it to its object with Bind, and it
// does nothing once that object is destroyed, or capture `self = Ref(this)`, and it runs whatever happened meanwhile.

#include "base/Event.h"

namespace game {

template <class... Args>
using Action = std::function<void(Args...)>;

/// `Bind(this, [this] { ... })`. Like an event handler, the function may leave out all of the arguments.
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    return [owner = Weak<Object>(detail::ObjectOf(owner)), function = std::move(function)](auto&&... args) {
        if (const Ref<Object> alive = owner.Lock())
            detail::CallHandler<void>(function, std::forward<decltype(args)>(args)...);
    };
}

/// `view->SetLoadEnd(Bind<&UILoadingMgr::LoadEnd>(this))`.
template <auto Method, class Owner>
auto Bind(Owner* owner) {
    return Bind(owner, detail::MethodCaller<Method, Owner>{owner});
}

/// Calls a callback if it is set. It works on a copy, so the callback may replace or clear itself.
template <class... Parameters, class... Args>
void Invoke(std::function<void(Parameters...)> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace game
