#include "base/Event.h"

#include <algorithm>

namespace game {

using detail::Subscription;

Subscription::Call::Call(Subscription& subscription) : subscription(subscription), owner(subscription.owner.Lock()) {
    ++subscription.activeCalls;
}

Subscription::Call::~Call() {
    if (--subscription.activeCalls == 0 && subscription.IsDestroyed())
        subscription.DropHandler();
}

void Subscription::OnMarkedDestroyed() {
    if (activeCalls == 0)
        DropHandler();
}

EventBase::Snapshot::Snapshot(const EventBase& event) : raiser(event.raiser), list(event.list) {
    ++list->raises;
}

EventBase::Snapshot::~Snapshot() {
    --list->raises;
}

EventBase::EventBase(const EventBase& other) {
    *this = other;
}

EventBase& EventBase::operator=(const EventBase& other) {
    Ref<detail::SubscriptionList> copy;
    if (other.list) {
        copy = detail::NewUncounted<detail::SubscriptionList>();
        copy->items = other.list->items;
    }
    list = std::move(copy);
    return *this;
}

EventBase::~EventBase() = default;

std::vector<Ref<Subscription>>& EventBase::Writable() {
    if (!list)
        list = detail::NewUncounted<detail::SubscriptionList>();
    else if (list->raises > 0)
        *this = EventBase(*this);
    return list->items;
}

template <class Predicate>
bool EventBase::RemoveWhere(Predicate matches) {
    if (!list || std::ranges::none_of(list->items, matches))
        return false;
    // Closures die only after the list is whole again: their captures' destructors may use this event.
    std::vector<Ref<Subscription>> removed;
    auto& items = Writable();
    std::ranges::copy_if(items, std::back_inserter(removed), matches);
    std::erase_if(items, matches);
    return true;
}

EventToken EventBase::Subscribe(Ref<Subscription> subscription, const Object* owner, const void* method) {
    static std::atomic<uint64_t> lastId = 0;
    if (!owner)
        ThrowNullReference();
    subscription->owner = const_cast<Object*>(owner);
    subscription->method = method;
    subscription->id = ++lastId;
    if (!method)
        owner->DestroyAlong(*subscription);

    // Sweeping only when the list is about to grow keeps adding cheap and the dead entries bounded.
    if (list && list->items.size() == list->items.capacity())
        RemoveWhere([](const Ref<Subscription>& item) { return !item->owner; });
    Writable().push_back(subscription);
    return {subscription->id};
}

EventToken EventBase::FindMethod(const Object* owner, const void* method) const {
    EventToken latest;
    if (list)
        for (const Ref<Subscription>& item : list->items)
            if (item->method == method && item->owner == owner)
                latest = {item->id};
    return latest;
}

bool EventBase::Remove(EventToken token) {
    return RemoveWhere([token](const Ref<Subscription>& item) { return item->id == token.id; });
}

void EventBase::RemoveAll(const Object* owner) {
    RemoveWhere([owner](const Ref<Subscription>& item) { return item->owner == owner; });
}

void EventBase::Clear() {
    list = nullptr;
}

int EventBase::Count() const {
    if (!list)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(list->items, [](const Ref<Subscription>& item) { return bool(item->owner); }));
}

} // namespace game
