/*
 * Keeps the members as keys of a Dict whose values are all `true`, so uniqueness, lookup and order
 * are the work of the Dict, and the iterator only hides the values.
 */
#pragma once

// A checked hash set with value semantics, in the order of a Dict.

#include "base/Dict.h"

namespace game {

template <class T>
class Set {
    using Members = Dict<T, bool>;

public:
    using value_type = T;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(typename Members::const_iterator position) : position(position) {}

        // Gives the key as const, since changing a member in place would leave it filed under its
        // old hash.
        const T& operator*() const { return position->first; }
        Iterator& operator++() { return ++position, *this; }
        Iterator operator++(int) { return Iterator(position++); }
        bool operator==(const Iterator&) const = default;

    private:
        typename Members::const_iterator position;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;

    Set() = default;
    Set(std::initializer_list<T> values) {
        // Duplicates vanish here, because Add leaves a present value alone: {1, 1, 2} gives a
        // Count of 2.
        for (const T& value : values)
            Add(value);
    }

    int Count() const { return members.Count(); }
    bool IsEmpty() const { return members.IsEmpty(); }
    bool Contains(const T& value) const { return members.ContainsKey(value); }

    /// False when the value was already there.
    bool Add(T value) { return members.TryAdd(std::move(value), true); }
    bool Remove(const T& value) { return members.Remove(value); }
    void Clear() { members.Clear(); }

    List<T> ToList() const { return members.Keys(); }

    Iterator begin() const { return Iterator(members.begin()); }
    Iterator end() const { return Iterator(members.end()); }

    // The stored values are all `true`, so only the keys can make a difference.
    bool operator==(const Set& other) const { return members == other.members; }

private:
    Members members;
};

} // namespace game
