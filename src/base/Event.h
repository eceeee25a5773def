#pragma once

// An ordered list of handlers. `Event<int, bool>` passes two values; `Event<bool(int)>` has a result, the last
// handler's.
//
//     itemGrid->checkClick.Add<&BackPackItem::CheckClick>(this);
//     GetPlayerLogic<IBackPackLogic>()->ItemsChange.Add(this, [this] { ShowItems(false); });
//
// Every subscription has an owner, which is held weakly and kept alive during the call, so a closure may capture `this`
// and nobody has to unsubscribe merely to be safe. A destroyed owner is never called, and its closures are dropped.
// A handler may leave out all of the arguments, and may be a coroutine.
//
// A raise calls the handlers that were there when it began and does not allocate. A handler that throws ends it. An
// event that is given its raiser (`Event<> onClosed{this};`) keeps that object alive while it is raised.
//
// Events belong to one thread. A copy holds the same handlers and goes its own way from then on.

#include "base/Ref.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace game {

/// Names one subscription, for removing it.
struct EventToken {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
};

namespace detail {

/// Its address stands for the method. Member pointers cannot: those of different interfaces may compare equal, and so
/// may functions that the linker folded.
template <auto Method>
inline char methodTag = 0;

class Subscription : public Object {
public:
    Weak<Object> owner;
    const void* method = nullptr;
    uint64_t id = 0;

    /// Keeps the owner and the closure for the length of one call.
    class Call {
    public:
        explicit Call(Subscription& subscription);
        ~Call();
        explicit operator bool() const { return owner && !subscription.IsDestroyed(); }

    private:
        Subscription& subscription;
        Ref<Object> owner;
    };

private:
    void OnMarkedDestroyed() override;
    virtual void DropHandler() = 0;

    int activeCalls = 0;
};

/// Never changed while a raise holds it.
struct SubscriptionList : Object {
    std::vector<Ref<Subscription>> items;
    int raises = 0;
};

/// Calls `function` with `args`, or with nothing if it takes nothing, and converts or drops its result.
template <class Result, class Function, class... Args>
Result CallHandler(Function&& function, Args&&... args) {
    if constexpr (std::is_invocable_v<Function, Args...>)
        return static_cast<Result>(function(std::forward<Args>(args)...));
    else
        return static_cast<Result>(function());
}

template <auto Method, class Owner>
struct MethodCaller {
    Owner* owner;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((owner->*Method)(std::forward<Args>(args)...)) {
        return (owner->*Method)(std::forward<Args>(args)...);
    }
};

} // namespace detail

/// What all events share, whatever they pass.
class EventBase {
public:
    EventBase() = default;
    explicit EventBase(Object* raiser) : raiser(raiser) {}
    EventBase(const EventBase& other);
    EventBase& operator=(const EventBase& other);
    ~EventBase();

    /// Removes the latest subscription of that method on that object.
    template <auto Method, class Owner>
    bool Remove(Owner* owner) {
        return RemoveMethod(detail::ObjectOf(owner), &detail::methodTag<Method>);
    }
    template <auto Method, class Owner>
    bool Remove(const Ref<Owner>& owner) {
        return RemoveMethod(owner.object(), &detail::methodTag<Method>);
    }
    bool Remove(EventToken token);
    void RemoveAll(const Object* owner);
    void Clear();

    template <auto Method, class Owner>
    bool Contains(Owner* owner) const {
        return FindMethod(detail::ObjectOf(owner), &detail::methodTag<Method>).id != 0;
    }
    /// Whether `owner` has subscribed a closure.
    bool ContainsClosureOf(const Object* owner) const { return FindMethod(owner, nullptr).id != 0; }
    /// Handlers whose owner is alive.
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    class Snapshot {
    public:
        explicit Snapshot(const EventBase& event);
        ~Snapshot();

        const Ref<detail::Subscription>* begin() const { return list->items.data(); }
        const Ref<detail::Subscription>* end() const { return begin() + list->items.size(); }

    private:
        Ref<Object> raiser;
        Ref<detail::SubscriptionList> list;
    };

    EventToken Subscribe(Ref<detail::Subscription> subscription, const Object* owner, const void* method);
    bool HasList() const { return !list.IsNull(); }

private:
    EventToken FindMethod(const Object* owner, const void* method) const;
    bool RemoveMethod(const Object* owner, const void* method) { return Remove(FindMethod(owner, method)); }
    template <class Predicate>
    bool RemoveWhere(Predicate matches);
    std::vector<Ref<detail::Subscription>>& Writable();

    Object* raiser = nullptr;
    Ref<detail::SubscriptionList> list;
};

namespace detail {

template <class Result, class... Args>
class TypedEvent : public EventBase {
public:
    using EventBase::EventBase;

    template <auto Method, class Owner>
    EventToken Add(Owner* owner) {
        return AddHandler(ObjectOf(owner), &methodTag<Method>, MethodCaller<Method, Owner>{owner});
    }
    template <auto Method, class Owner>
    EventToken Add(const Ref<Owner>& owner) {
        return Add<Method>(owner.get());
    }
    template <class Owner, class Function>
    EventToken Add(Owner* owner, Function function) {
        return AddHandler(ObjectOf(owner), nullptr, std::move(function));
    }
    template <class Owner, class Function>
    EventToken Add(const Ref<Owner>& owner, Function function) {
        return AddHandler(owner.object(), nullptr, std::move(function));
    }

    /// Gives the last handler's result, or the default value when nobody was called.
    Result Raise(Args... args) const {
        [[maybe_unused]] std::conditional_t<std::is_void_v<Result>, bool, Result> result{};
        if (HasList())
            for (const Ref<Subscription>& subscription : Snapshot(*this))
                if (const Subscription::Call call{*subscription}) {
                    const auto& handler = static_cast<Handler&>(*subscription).function;
                    if constexpr (std::is_void_v<Result>)
                        handler(args...);
                    else
                        result = handler(args...);
                }
        return static_cast<Result>(result);
    }

    /// Each live handler as a callback of its own, for a raiser that guards or awaits them one by one.
    std::vector<std::function<Result(Args...)>> Handlers() const {
        std::vector<std::function<Result(Args...)>> handlers;
        if (HasList())
            for (const Ref<Subscription>& subscription : Snapshot(*this))
                if (subscription->owner)
                    handlers.push_back([subscription](Args... args) {
                        const Subscription::Call call{*subscription};
                        return call ? static_cast<Handler&>(*subscription).function(args...) : Result();
                    });
        return handlers;
    }

private:
    struct Handler : Subscription {
        void DropHandler() override { function = nullptr; }

        std::function<Result(Args...)> function;
    };

    template <class Function>
    EventToken AddHandler(const Object* owner, const void* method, Function function) {
        auto handler = NewUncounted<Handler>();
        if constexpr (std::is_same_v<Function, std::function<Result(Args...)>>) {
            if (!function)
                return {};
            handler->function = std::move(function);
        } else {
            handler->function = [function = std::move(function)](Args... args) mutable {
                return CallHandler<Result>(function, std::forward<Args>(args)...);
            };
        }
        return Subscribe(std::move(handler), owner, method);
    }
};

} // namespace detail

template <class... Args>
class Event : public detail::TypedEvent<void, Args...> {
public:
    using detail::TypedEvent<void, Args...>::TypedEvent;
};

template <class Result, class... Args>
class Event<Result(Args...)> : public detail::TypedEvent<Result, Args...> {
public:
    using detail::TypedEvent<Result, Args...>::TypedEvent;
};

} // namespace game
