#pragma once

// Calls to the server. Whatever implements ISenderR (a connection, the player, each piece of its logic) can
//
//     Send(IBackPackServer::SellItem, guid, count);          once, without an answer; lost if the link is down
//     co_await SendR(IMoneyServer::BuyMoney, type, buyTip);  kept until answered, and sent again after a reconnect
//     co_await SendAsync(IFriendServer::PassRequest, id);    the same, for the methods declared with a Task result
//
// Arguments are copied when the call is made, but a record behind a Ref is shared until the call has been answered. A
// method that the registry does not know is logged, and its call completes at once without a value. Main thread only.

#include "net/calls/AsyncCall.h"
#include "records/remote/Method.h"

#include <initializer_list>

namespace game {

class IMessage;
class ISender;
class ISenderR;
class MessageCall;

/// The arguments of a call where its caller keeps them, each of exactly its parameter's type.
using ArgumentAddresses = std::initializer_list<const void*>;

template <class Signature>
using AsyncCallOf = AsyncCall<typename Method<Signature>::Result>;

/// The untyped work behind the senders, so that a call site compiles to little more than one function call.
namespace SenderExt {

void Send(ISender& sender, const MethodBase& method, ArgumentAddresses arguments);
AsyncCallBase SendR(ISenderR& sender, const MethodBase& method, ArgumentAddresses arguments);

} // namespace SenderExt

class ISender {
public:
    virtual ~ISender() = default;

    template <class Result, class... Args>
    void Send(const Method<Result(Args...)>& method, const std::type_identity_t<Args>&... arguments) {
        SenderExt::Send(*this, method, {&arguments...});
    }
    void Send(const Ref<IMessage>& msg) { SendImp(msg); }

protected:
    /// Puts the message into the next batch, without an id.
    virtual void SendImp(const Ref<IMessage>& msg) = 0;
};

class ISenderR : public ISender {
public:
    template <class Result, class... Args>
    AsyncCallOf<Result(Args...)> SendR(const Method<Result(Args...)>& method,
                                       const std::type_identity_t<Args>&... arguments) {
        return AsyncCallOf<Result(Args...)>(SenderExt::SendR(*this, method, {&arguments...}));
    }
    template <class Result, class... Args>
    AsyncCallOf<Result(Args...)> SendAsync(const Method<Result(Args...)>& method,
                                           const std::type_identity_t<Args>&... arguments) {
        return SendR(method, arguments...);
    }
    void SendR(const Ref<IMessage>& msg) { SendRImp(msg); }

protected:
    /// Gives the message an id and keeps it until the other end has confirmed it.
    virtual void SendRImp(const Ref<IMessage>& msg) = 0;
};

} // namespace game
