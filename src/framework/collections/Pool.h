#pragma once

// Bounded pools that any thread may use and that never block: a thread that finds another one inside makes a new item
// instead of taking one, and lets an item go instead of keeping it. Pools reset nothing; that is the owner's business.

#include <atomic>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace game {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T Pop() = 0;
    virtual void Push(T item) = 0;
};

/// Hands out the item that came back last. T is a small value or an owning reference.
template <class T>
class Pool final : public IPool<T> {
public:
    static constexpr int DefaultMaxCount = 10000;

    explicit Pool(std::function<T()> creator) : Pool(DefaultMaxCount, std::move(creator)) {}
    /// A `maxCount` below 1 means no limit.
    Pool(int maxCount, std::function<T()> creator) : maxCount(maxCount), creator(std::move(creator)) {}

    T Pop() override {
        if (const Token token(busy); token && !items.empty()) {
            T item = std::move(items.back());
            items.pop_back();
            return item;
        }
        return creator();
    }

    void Push(T item) override {
        if (const Token token(busy); token && (maxCount < 1 || static_cast<int>(items.size()) < maxCount))
            items.push_back(std::move(item));
    }

private:
    class Token {
    public:
        explicit Token(std::atomic<bool>& busy) : busy(busy), taken(!busy.exchange(true, std::memory_order_acquire)) {}
        Token(const Token&) = delete;
        ~Token() {
            if (taken)
                busy.store(false, std::memory_order_release);
        }
        explicit operator bool() const { return taken; }

    private:
        std::atomic<bool>& busy;
        bool taken;
    };

    const int maxCount;
    const std::function<T()> creator;
    std::vector<T> items;
    std::atomic<bool> busy = false;
};

template <class T>
class IArrayPool : public IPool<std::vector<T>> {
public:
    virtual int BufferLength() const = 0;
};

/// Arrays of one length, moved in and out. A new array is zeroed; a pooled one holds what its last user left in it.
template <class T>
class ArrayPool final : public IArrayPool<T> {
public:
    using Array = std::vector<T>;

    explicit ArrayPool(int arrayLength, int maxCount = Pool<Array>::DefaultMaxCount)
        : arrayLength(arrayLength),
          arrays(maxCount, [arrayLength] { return Array(static_cast<size_t>(arrayLength)); }) {}

    static const Array& zero() {
        static const Array empty;
        return empty;
    }

    int BufferLength() const override { return arrayLength; }
    Array Pop() override { return arrays.Pop(); }
    /// Takes only arrays that came from this pool; their length is not checked.
    void Push(Array array) override { arrays.Push(std::move(array)); }

private:
    const int arrayLength;
    Pool<Array> arrays;
};

} // namespace game
