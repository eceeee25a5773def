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
    Pool(int maxCount, std::function<T()> creator) : mMaxCount(maxCount), mCreator(std::move(creator)) {}

    T Pop() override {
        if (const Token token(_controlCookie); token && !items.empty()) {
            T item = std::move(items.back());
            items.pop_back();
            return item;
        }
        return mCreator();
    }

    void Push(T item) override {
        if (const Token token(_controlCookie); token && (mMaxCount < 1 || static_cast<int>(items.size()) < mMaxCount))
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

    const int mMaxCount;
    const std::function<T()> mCreator;
    std::vector<T> items;
    std::atomic<bool> _controlCookie = false;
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
        : mArrayLength(arrayLength),
          stake(maxCount, [arrayLength] { return Array(static_cast<size_t>(arrayLength)); }) {}

    static const Array& zero() {
        static const Array sZero;
        return sZero;
    }

    int BufferLength() const override { return mArrayLength; }
    Array Pop() override { return stake.Pop(); }
    /// Takes only arrays that came from this pool; their length is not checked.
    void Push(Array array) override { stake.Push(std::move(array)); }

private:
    const int mArrayLength;
    Pool<Array> stake;
};

} // namespace game
