#pragma once

// A heap that yields the item its comparer ranks highest: Compare(x, y) > 0 means that x goes before y.
//
// Slot 0 has the single child 1, and slot i has the children 2i and 2i + 1. The queue is not stable, but the order in
// which timers with equal due times fire follows from this layout, so it must not change.

#include "base/Error.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

/// Ranks the greater item higher.
struct DefaultComparer {
    template <class T>
    int operator()(const T& x, const T& y) const {
        return x < y ? -1 : y < x ? 1 : 0;
    }
};

template <class T, class Comparer = DefaultComparer>
class PriorityQueue {
public:
    /// Goes through the slots, which is not the order of priority.
    class ValueEnumerator {
    public:
        ValueEnumerator(const PriorityQueue& queue, int index)
            : _sortedList(&queue), index(index), version(queue.version) {}

        const T& operator*() const {
            CheckVersion();
            if (index >= _sortedList->Count())
                Throw(ErrorKind::InvalidOperation, "InvalidOperation_EnumOpCantHappen");
            return _sortedList->heap[index];
        }
        ValueEnumerator& operator++() {
            CheckVersion();
            ++index;
            return *this;
        }
        bool operator==(const ValueEnumerator& other) const { return index == other.index; }

    private:
        void CheckVersion() const {
            if (version != _sortedList->version)
                Throw(ErrorKind::InvalidOperation, "InvalidOperation_EnumFailedVersion");
        }

        const PriorityQueue* _sortedList;
        int index;
        uint32_t version;
    };

    PriorityQueue() : PriorityQueue(16) {}
    explicit PriorityQueue(int capacity, Comparer comparer = {}) : comparer(std::move(comparer)) {
        if (capacity > 0)
            heap.reserve(capacity);
    }

    int Count() const { return static_cast<int>(heap.size()); }

    const T& Top() const {
        if (heap.empty())
            Throw(ErrorKind::InvalidOperation, "优先队列为空");
        return heap.front();
    }

    void Push(T item) {
        ++version;
        heap.push_back(std::move(item));
        SiftUp(Count() - 1);
    }

    T Pop() {
        ++version;
        Top();
        std::swap(heap.front(), heap.back());
        T top = std::move(heap.back());
        heap.pop_back();
        SiftDown(0);
        return top;
    }

    void Clear() {
        ++version;
        // One at a time, so that an item's destructor finds a valid heap.
        while (!heap.empty()) {
            [[maybe_unused]] const T removed = std::move(heap.back());
            heap.pop_back();
        }
    }

    ValueEnumerator begin() const { return {*this, 0}; }
    ValueEnumerator end() const { return {*this, Count()}; }

private:
    void SiftUp(int slot) {
        for (; slot > 0 && comparer(heap[slot], heap[slot / 2]) > 0; slot /= 2)
            std::swap(heap[slot], heap[slot / 2]);
    }

    void SiftDown(int slot) {
        for (int child = 2 * slot; child < Count(); slot = child, child *= 2) {
            if (child + 1 < Count() && comparer(heap[child + 1], heap[child]) > 0)
                ++child;
            if (comparer(heap[slot], heap[child]) >= 0)
                return;
            std::swap(heap[slot], heap[child]);
        }
    }

    [[no_unique_address]] Comparer comparer;
    std::vector<T> heap;
    uint32_t version = 0;
};

} // namespace game
