#pragma once

// A checked list with value semantics. A bad index throws, and so does going on with a range-for after the list
// gained or lost elements; enumerate a copy (`for (auto& x : List(list))`) when the body may change it.

#include "base/Error.h"
#include "base/KeptBlocks.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

namespace detail {

/// Stable merge sort of the positions 0..count-1. It stays in bounds and ends whatever `less` answers.
std::vector<int> SortedOrder(int count, bool (*less)(void* context, int a, int b), void* context);

/// Counts changes of shape. Assigning to a container, or moving from it, is such a change.
struct Version {
    Version() = default;
    Version(const Version&) {}
    Version(Version&& other) noexcept { ++other.value; }
    Version& operator=(const Version&) { return ++value, *this; }
    Version& operator=(Version&& other) noexcept { return ++value, ++other.value, *this; }

    uint32_t value = 0;
};

} // namespace detail

template <class T>
class List {
    // The wrapper keeps List<bool> addressable like any other list.
    struct Flag {
        Flag(bool value = false) : value(value) {}
        bool value;
    };
    using Stored = std::conditional_t<std::is_same_v<T, bool>, Flag, T>;
    using Items = std::vector<Stored, kept::Allocator<Stored>>;

public:
    using value_type = T;

    template <class Owner, class Element>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        Iterator() = default;
        Iterator(Owner* list, int index) : list(list), index(index), version(list->version.value) {}

        Element& operator*() const { return (*list)[index]; }
        Element* operator->() const { return &(*list)[index]; }
        Iterator& operator++() {
            if (version != list->version.value)
                ThrowChanged();
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        Owner* list = nullptr;
        int index = 0;
        uint32_t version = 0;
    };
    using iterator = Iterator<List, T>;
    using const_iterator = Iterator<const List, const T>;

    List() = default;
    List(std::initializer_list<T> values) : items(values.begin(), values.end()) {}

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool HasIndex(int index) const { return static_cast<size_t>(index) < items.size(); }

    T& operator[](int index) { return data()[Checked(index)]; }
    const T& operator[](int index) const { return data()[Checked(index)]; }
    T& First() { return (*this)[0]; }
    const T& First() const { return (*this)[0]; }
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    T& Add(T value) {
        Change().push_back(std::move(value));
        return data()[items.size() - 1];
    }
    void AddRange(const List& other) {
        for (int i = 0, count = other.Count(); i < count; ++i)
            Add(other[i]);
    }
    void Insert(int index, T value) {
        CheckRange(index, 0);
        Change().insert(items.begin() + index, std::move(value));
    }

    /// Removes the first element equal to `value`.
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    /// Gives the element back, so that its destructor runs only once the list is whole again.
    T RemoveAt(int index) {
        T removed = std::move((*this)[index]);
        Change().erase(items.begin() + index);
        return removed;
    }
    T RemoveLast() { return RemoveAt(Count() - 1); }
    void RemoveRange(int index, int count) {
        CheckRange(index, count);
        const auto first = Change().begin() + index;
        const Items removed(std::make_move_iterator(first), std::make_move_iterator(first + count));
        items.erase(first, first + count);
    }
    template <class Predicate>
    int RemoveAll(Predicate matches) {
        int kept = 0;
        for (int i = 0; i < Count(); ++i)
            if (!matches((*this)[i]) && kept++ != i)
                std::swap((*this)[kept - 1], (*this)[i]);
        const int removed = Count() - kept;
        if (removed > 0)
            RemoveRange(kept, removed);
        return removed;
    }
    /// Keeps the capacity, unless a destructor of an element refills the list.
    void Clear() {
        Items removed;
        removed.swap(Change());
        removed.clear();
        if (items.empty())
            items.swap(removed);
    }
    void Resize(int count) { Change().resize(Size(count)); }
    void Reserve(int count) { items.reserve(Size(count)); }

    int IndexOf(const T& value) const {
        for (int i = 0; i < Count(); ++i)
            if (data()[i] == value)
                return i;
        return -1;
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    template <class Predicate>
    int FindIndex(Predicate matches) const {
        for (int i = 0; i < Count(); ++i)
            if (matches(data()[i]))
                return i;
        return -1;
    }
    /// The first match, or a default-constructed T (null, for references).
    template <class Predicate>
    T Find(Predicate matches) const {
        const int index = FindIndex(matches);
        return index < 0 ? T{} : (*this)[index];
    }
    template <class Predicate>
    bool Exists(Predicate matches) const {
        return FindIndex(matches) >= 0;
    }
    template <class Predicate>
    List FindAll(Predicate matches) const {
        List found;
        for (const T& item : *this)
            if (matches(item))
                found.Add(item);
        return found;
    }
    List GetRange(int index, int count) const {
        CheckRange(index, count);
        List range;
        range.items.assign(items.begin() + index, items.begin() + index + count);
        return range;
    }

    void Reverse() { std::reverse(Change().begin(), items.end()); }

    /// Stable. `compare(a, b)` is either a less-than (bool) or a three-way comparison (negative: a comes first).
    /// An inconsistent comparison gives some order of the same elements; one that throws leaves the list unchanged.
    template <class Compare>
    void Sort(Compare compare) {
        const uint32_t before = version.value;
        auto less = [&](int a, int b) -> bool {
            const auto order = compare((*this)[a], (*this)[b]);
            if constexpr (std::is_same_v<decltype(order), const bool>)
                return order;
            else
                return order < 0;
        };
        const std::vector<int> order = detail::SortedOrder(
            Count(), [](void* context, int a, int b) { return (*static_cast<decltype(less)*>(context))(a, b); }, &less);
        if (version.value != before)
            ThrowChanged();
        Items sorted;
        sorted.reserve(items.size());
        for (const int index : order)
            sorted.push_back(std::move(items[index]));
        Change().swap(sorted);
    }
    void Sort() {
        Sort([](const T& a, const T& b) { return a < b; });
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Count()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }

    /// Unchecked access, for the inner loops of the lower layers.
    T* data() { return reinterpret_cast<T*>(items.data()); }
    const T* data() const { return reinterpret_cast<const T*>(items.data()); }
    size_t size() const { return items.size(); }

    bool operator==(const List& other) const {
        return std::equal(data(), data() + size(), other.data(), other.data() + other.size());
    }

private:
    int Checked(int index) const {
        if (!HasIndex(index))
            ThrowIndex(index, Count());
        return index;
    }
    void CheckRange(int index, int count) const {
        if (index < 0 || count < 0 || index > Count() - count)
            ThrowIndex(index < 0 ? index : static_cast<long long>(index) + count, Count());
    }
    static size_t Size(int count) {
        if (count < 0)
            ThrowIndex(count, 0);
        return static_cast<size_t>(count);
    }
    Items& Change() {
        ++version.value;
        return items;
    }

    Items items;
    detail::Version version;
};

} // namespace game
