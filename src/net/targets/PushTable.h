#pragma once

// How an object says which of the server's calls it receives:
//
//     void LoginNet::BindPushes(PushTable& pushes) {
//         pushes.On<&LoginNet::VerifyCallBack>(IGateClient::VerifyCallBack);
//         pushes.Ignore(IGateClient::GameVersionUpdate);
//         ...
//     }
//
// An interface has one receiver, which binds all its methods: a push without a handler is logged as an error. Handlers
// run on the main thread and may be coroutines. One that fails is logged, and the server gets an answer without a
// value.

#include "base/Event.h"
#include "net/calls/CallHandler.h"

#include <vector>

namespace game {

class PushTable {
public:
    struct Entry {
        const MethodBase* method;
        Reply (*handler)(const CallFrame&);
    };

    template <auto Handler, class Declared, class... Args>
    void On(const Method<Declared(Args...)>& method) {
        using Owner = decltype(OwnerOf(Handler));
        static_assert(std::is_invocable_v<decltype(Handler), Owner, const Args&...> ||
                          std::is_invocable_v<decltype(Handler), Owner>,
                      "a handler takes the method's arguments, or none");
        Add(method, [](const CallFrame& frame) {
            return detail::RunHandler<typename Method<Declared(Args...)>::Result, Args...>(
                detail::MethodCaller<Handler, std::remove_reference_t<Owner>>{&dynamic_cast<Owner>(*frame.target)},
                frame, std::index_sequence_for<Args...>());
        });
    }
    /// For a push that needs nothing done.
    void Ignore(const MethodBase& method);

    const std::vector<Entry>& entries() const { return bound; }
    /// Each interface of which a method is bound, once.
    List<const RemoteInterface*> Interfaces() const;

private:
    template <class Owner, class Member>
    static Owner& OwnerOf(Member Owner::*);

    void Add(const MethodBase& method, Reply (*handler)(const CallFrame&));

    std::vector<Entry> bound;
};

/// An object that can be registered in a NetTargetSet.
class INetReciver {
public:
    virtual ~INetReciver() = default;
    virtual void BindPushes(PushTable& pushes) = 0;
};

} // namespace game
