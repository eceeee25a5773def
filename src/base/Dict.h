#pragma once

// A checked hash map with value semantics and a defined order: entries enumerate as they were added, except that a new
// entry takes the place of the one removed last. That order reaches the wire and the screen.
//
//     for (auto& [id, item] : items)
//
// Adding or removing a key during a range-for throws; assigning to an existing key does not. A pointer or reference
// to a value holds until the next key is added.

#include "base/HashIndex.h"
#include "base/List.h"

#include <optional>

namespace game {

template <class K, class V>
class Dict {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    template <class Owner, class Entry>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<const K, V>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(Owner* dict, int slot) : dict(dict), slot(slot), version(dict->index.version()) {}

        Entry& operator*() const {
            dict->index.RequireVersion(version);
            return *dict->slots[slot];
        }
        Entry* operator->() const { return &**this; }
        Iterator& operator++() {
            dict->index.RequireVersion(version);
            slot = dict->index.NextUsed(slot);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return slot == other.slot; }

    private:
        Owner* dict = nullptr;
        int slot = detail::HashIndex::None;
        uint32_t version = 0;
    };
    using iterator = Iterator<Dict, value_type>;
    using const_iterator = Iterator<const Dict, const value_type>;

    Dict() = default;
    Dict(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }
    Dict(const Dict&) = default;
    Dict(Dict&& other) noexcept { Swap(other); }
    Dict& operator=(Dict other) noexcept {
        Swap(other);
        return *this;
    }

    int Count() const { return index.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool ContainsKey(const K& key) const { return SlotOf(key) != None; }

    /// Throws for a missing key; it never adds one.
    V& operator[](const K& key) { return slots[RequireSlot(key)]->second; }
    const V& operator[](const K& key) const { return slots[RequireSlot(key)]->second; }

    /// The value in place, or null.
    V* Find(const K& key) {
        const int slot = SlotOf(key);
        return slot == None ? nullptr : &slots[slot]->second;
    }
    const V* Find(const K& key) const { return const_cast<Dict*>(this)->Find(key); }
    /// A copy of the value, or `fallback` (null, for references).
    V Get(const K& key, V fallback = {}) const {
        const V* found = Find(key);
        return found ? *found : fallback;
    }

    /// Throws for a key that is already there.
    V& Add(K key, V value) {
        if (ContainsKey(key))
            detail::ThrowDuplicateKey(detail::KeyText(key));
        return Insert(std::move(key), std::move(value));
    }
    bool TryAdd(K key, V value) {
        if (ContainsKey(key))
            return false;
        Insert(std::move(key), std::move(value));
        return true;
    }
    /// Adds the key, or replaces its value and keeps its place.
    void Set(K key, V value) {
        if (V* found = Find(key))
            std::swap(*found, value);
        else
            Insert(std::move(key), std::move(value));
    }
    V& GetOrAdd(const K& key) {
        V* found = Find(key);
        return found ? *found : Insert(key, V{});
    }

    bool Remove(const K& key) {
        const int slot = SlotOf(key);
        if (slot == None)
            return false;
        // The entry's destructor runs only once the dictionary is whole again.
        [[maybe_unused]] const std::optional<value_type> removed = std::move(slots[slot]);
        slots[slot].reset();
        index.Remove(slot);
        return true;
    }
    void Clear() { *this = Dict(); }
    /// Like adding a key, this may move the values.
    void Reserve(int count) {
        slots.reserve(static_cast<size_t>(std::max(count, 0)));
        index.Reserve(slots.capacity());
    }

    /// Copies, so the dictionary may change while they are enumerated.
    List<K> Keys() const {
        List<K> keys;
        keys.Reserve(Count());
        for (const auto& entry : *this)
            keys.Add(entry.first);
        return keys;
    }
    List<V> Values() const {
        List<V> values;
        values.Reserve(Count());
        for (const auto& entry : *this)
            values.Add(entry.second);
        return values;
    }

    iterator begin() { return {this, index.NextUsed(None)}; }
    iterator end() { return {this, None}; }
    const_iterator begin() const { return {this, index.NextUsed(None)}; }
    const_iterator end() const { return {this, None}; }

    /// The same keys with the same values, in any order.
    bool operator==(const Dict& other) const {
        return Count() == other.Count() && std::all_of(begin(), end(), [&](const value_type& entry) {
                   const V* found = other.Find(entry.first);
                   return found && *found == entry.second;
               });
    }

private:
    static constexpr int None = detail::HashIndex::None;

    int SlotOf(const K& key) const {
        const uint32_t hash = detail::HashOf(key);
        int slot = index.First(hash);
        while (slot != None && !(slots[slot]->first == key))
            slot = index.Next(slot);
        return slot;
    }
    int RequireSlot(const K& key) const {
        const int slot = SlotOf(key);
        if (slot == None)
            detail::ThrowMissingKey(detail::KeyText(key));
        return slot;
    }
    V& Insert(K key, V value) {
        const auto slot = static_cast<size_t>(index.Add(detail::HashOf(key)));
        if (slot == slots.size())
            slots.emplace_back();
        return slots[slot].emplace(std::move(key), std::move(value)).second;
    }
    void Swap(Dict& other) {
        slots.swap(other.slots);
        index.Swap(other.index);
    }

    std::vector<std::optional<value_type>> slots;
    detail::HashIndex index;
};

} // namespace game
