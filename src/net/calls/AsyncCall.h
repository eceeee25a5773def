#pragma once

// The handle of a reliable call. Await it, await its reply, or give it a callback, in the same step as the send:
//
//     const bool bought = co_await SendR(IMoneyServer::BuyMoney, t, buyTip);
//     const std::optional<ECheckOperMemberResult> reply =
//         co_await ToApp(centerServer()).SendR(IUnionCenter::OperMemberPositionUp, targetGuid).Reply();
//     SendR(IPushServer::AskPushTopic).SetCallback(Bind<&PushClientLogic::SubscribeTopics>(this));
//
// A call never ends in an error. When the server's handler failed, or the server only acknowledged the call, no value
// came: the task then completes with `T{}`, `Reply()` with nullopt and the callback with `bConvSucc` false. `T{}` is
// a safe "nothing" only where it cannot be mistaken for an answer: a null `Ref`, `false` where false is a refusal, an
// enumeration whose 0 is a failure, and an empty list where the caller shows nothing for it and changes nothing that
// the server keeps (the oracle's shop goods, another player's arena team). An enumeration whose 0 is `Success`, a
// value record, and a list that replaces what the client holds or names what was done all read as answers, so await
// `Reply()` for them, or check `bConvSucc`. When the connection is given up, the call never completes and the
// coroutine waiting for it is destroyed. A call has one hook, so of the three ways, and of two copies of a handle,
// only the one used last gets the result.

#include "base/Callback.h"
#include "base/Task.h"

#include <optional>

namespace game {

class Value;
struct TypeInfo;

/// The untyped result of a call: null, or a box of the result type of the method that answered.
class IMessageCall {
public:
    virtual ~IMessageCall() = default;

    /// Replaces the hook. It runs at once if the result is already there.
    virtual void OnResultSimple(Action<const Value&> hook) = 0;
    virtual Task<Value> task() = 0;
};

/// Stands in for a call that could not be made: complete from the start, without a value.
class AsyncCallNormal final : public Object, public IMessageCall {
public:
    static Ref<IMessageCall> Null();

    void OnResultSimple(Action<const Value&> hook) override;
    Task<Value> task() override;
};

class AsyncCallBase {
public:
    AsyncCallBase(Ref<IMessageCall> asyncCall, const TypeInfo* resultType)
        : asyncCall(std::move(asyncCall)), resultType(resultType) {}

    Ref<IMessageCall> asyncCall;

protected:
    /// The hook gets the address of the result, or null when there is none of the expected type.
    void OnValue(Action<const void*> hook) const;

private:
    const TypeInfo* resultType;
};

template <class T = void>
class AsyncCall : public AsyncCallBase {
public:
    using CallBack = Action<bool /*bConvSucc*/, const T&>;

    explicit AsyncCall(AsyncCallBase call) : AsyncCallBase(std::move(call)) {}

    /// `bConvSucc` tells a result that the server gave from the default that stands in for none.
    void SetCallback(CallBack callback) const {
        OnValue([callback = std::move(callback)](const void* value) {
            const bool bConvSucc = value != nullptr;
            bConvSucc ? callback(true, *static_cast<const T*>(value)) : callback(false, T{});
        });
    }

    Task<T> task() {
        if (!_task) {
            const TaskSource<T> source;
            _task = source.task();
            OnValue([source](const void* value) { source.SetResult(value ? *static_cast<const T*>(value) : T{}); });
        }
        return *_task;
    }
    operator Task<T>() { return task(); }
    Task<T> operator co_await() { return task(); }

    /// The server's answer, or nullopt when no value of type T came.
    Task<std::optional<T>> Reply() {
        if (!_reply) {
            const TaskSource<std::optional<T>> source;
            _reply = source.task();
            OnValue([source](const void* value) {
                source.SetResult(value ? std::optional<T>(*static_cast<const T*>(value)) : std::nullopt);
            });
        }
        return *_reply;
    }

private:
    std::optional<Task<T>> _task;
    std::optional<Task<std::optional<T>>> _reply;
};

template <>
class AsyncCall<void> : public AsyncCallBase {
public:
    explicit AsyncCall(AsyncCallBase call) : AsyncCallBase(std::move(call)) {}

    void SetCallback(Action<> callback) const;

    Task<> task() const;
    operator Task<>() const { return task(); }
    Task<> operator co_await() const { return task(); }
};

} // namespace game
