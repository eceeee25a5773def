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

namespace {

/// The list of every event. From `IndexFrom` subscriptions on it also keeps an index of them by owner and method, so
/// that finding an owner's subscriptions of a method does not grow with the list, however many other parties watch
/// the same event.
struct IndexedList final : detail::SubscriptionList {
    static constexpr size_t IndexFrom = 16;

    struct Entry {
        /// Where the owner was when it subscribed. It is only hashed: another object may live there since.
        const Object* owner = nullptr;
        Subscription* item = nullptr;
    };

    /// The latest subscription of that method (null for a closure) on that owner.
    EventToken Find(const Object* owner, const void* method) const;
    /// After the item was added at the end.
    void Added(const Object* owner, Subscription* item);
    /// After the items for which `gone` is true have left the list.
    template <class Gone>
    void Rebuild(Gone gone);

    /// Open addressing, a power of two long and at most half full, equal subscriptions in one run; empty while the list
    /// is short.
    std::vector<Entry> index;

private:
    void Put(Entry entry);
};

size_t Slot(const Object* owner, const void* method, size_t mask) {
    const auto key = reinterpret_cast<uintptr_t>(owner) * 0x9E3779B97F4A7C15u ^ reinterpret_cast<uintptr_t>(method);
    return static_cast<size_t>(key ^ key >> 29) & mask;
}

bool Matches(const Subscription& item, const Object* owner, const void* method) {
    return item.method == method && item.owner == owner;
}

IndexedList& Indexed(detail::SubscriptionList& list) {
    return static_cast<IndexedList&>(list);
}

EventToken IndexedList::Find(const Object* owner, const void* method) const {
    EventToken latest;
    // Ids rise along the list, so the latest is the one with the highest.
    if (index.empty()) {
        for (const Ref<Subscription>& item : items)
            if (Matches(*item, owner, method))
                latest = {item->id};
        return latest;
    }
    const size_t mask = index.size() - 1;
    for (size_t slot = Slot(owner, method, mask); index[slot].item; slot = (slot + 1) & mask)
        if (const Entry& entry = index[slot];
            entry.owner == owner && entry.item->id > latest.id && Matches(*entry.item, owner, method))
            latest = {entry.item->id};
    return latest;
}

void IndexedList::Added(const Object* owner, Subscription* item) {
    if (index.empty()) {
        if (items.size() >= IndexFrom)
            Rebuild([](const Subscription&) { return false; });
        return;
    }
    if (index.size() < 2 * items.size())
        Rebuild([](const Subscription&) { return false; });
    Put({owner, item});
}

void IndexedList::Put(Entry entry) {
    const size_t mask = index.size() - 1;
    size_t slot = Slot(entry.owner, entry.item->method, mask);
    while (index[slot].item)
        slot = (slot + 1) & mask;
    index[slot] = entry;
}

template <class Gone>
void IndexedList::Rebuild(Gone gone) {
    // Kept down to half the length that makes one, so that a list that hovers there does not make it at every turn.
    if (items.size() < (index.empty() ? IndexFrom : IndexFrom / 2)) {
        index = {};
        return;
    }
    // The entries keep the addresses that their owners subscribed from. Only the first table takes them from the
    // owners, an owner whose memory is gone being found by nobody wherever it is put.
    std::vector<Entry> entries;
    entries.reserve(items.size());
    if (index.empty()) {
        for (const Ref<Subscription>& item : items)
            entries.push_back({item->owner.Lock().get(), item.get()});
    } else {
        for (const Entry& entry : index)
            if (entry.item && !gone(*entry.item))
                entries.push_back(entry);
    }
    size_t size = std::max<size_t>(index.size(), 2 * IndexFrom);
    while (size < 2 * items.size())
        size *= 2;
    index.assign(size, {});
    for (const Entry& entry : entries)
        Put(entry);
}

} // namespace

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
        auto indexed = detail::NewUncounted<IndexedList>();
        indexed->items = other.list->items;
        // The same subscriptions, in the same places.
        indexed->index = Indexed(*other.list).index;
        copy = std::move(indexed);
    }
    list = std::move(copy);
    return *this;
}

EventBase::~EventBase() = default;

std::vector<Ref<Subscription>>& EventBase::Writable() {
    if (!list)
        list = detail::NewUncounted<IndexedList>();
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
    Indexed(*list).Rebuild([&](Subscription& item) { return matches(Ref<Subscription>(&item)); });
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

    // Sweeping only when the list is about to grow keeps adding cheap and the dead entries bounded. A sweep that leaves
    // it more than half full makes room for as many again, so that a list of mostly live parties is not swept every few
    // additions.
    if (list && list->items.size() == list->items.capacity()) {
        RemoveWhere([](const Ref<Subscription>& item) { return !item->owner; });
        if (auto& items = Writable(); 2 * items.size() > items.capacity())
            items.reserve(2 * items.capacity());
    }
    Writable().push_back(subscription);
    Indexed(*list).Added(owner, subscription.get());
    return {subscription->id};
}

EventToken EventBase::FindMethod(const Object* owner, const void* method) const {
    return list ? Indexed(*list).Find(owner, method) : EventToken();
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
