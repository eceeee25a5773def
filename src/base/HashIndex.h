#pragma once

#include "base/Error.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace game::detail {

/// The untyped half of Dict: hands out slot numbers and finds them again by hash.
///
/// A dictionary keeps everything in one block that its Dict allocates, so that it costs one allocation however it is
/// used: the entries, then a link per slot, then a power of two of buckets, at least as many as slots.
class HashIndex {
public:
    static constexpr int None = -1;

    struct Link {
        uint32_t hash;
        /// The next slot of the same bucket, or of the free list.
        int next;
        bool used;
    };
    static constexpr int FirstCapacity = 4;

    /// The size of a block for that many slots, whose entries take `entrySize` bytes each.
    static size_t BlockSize(int capacity, size_t entrySize) {
        return LinksAt(capacity, entrySize) + LinkBytes(capacity);
    }

    HashIndex() = default;
    HashIndex(const HashIndex&) = delete;
    HashIndex& operator=(const HashIndex&) = delete;

    int Count() const { return count; }
    int Capacity() const { return capacity; }
    /// Whether Add would need a larger block.
    bool IsFull() const { return firstFree == None && slotEnd == capacity; }
    /// Where the entries lie, one per slot.
    void* Block() const { return block; }
    /// Slots from here on have never been used.
    int SlotEnd() const { return slotEnd; }

    /// The first slot with that hash; Next gives the others.
    int First(uint32_t hash) const { return capacity == 0 ? None : Match(buckets[BucketOf(hash)], hash); }
    int Next(int slot) const { return Match(links[slot].next, links[slot].hash); }
    /// The first slot of the hash's bucket and the next one of the same bucket, whatever their hashes: for keys that
    /// cost no more to compare than their hashes.
    int ChainOf(uint32_t hash) const { return capacity == 0 ? None : buckets[BucketOf(hash)]; }
    int NextInChain(int slot) const { return links[slot].next; }

    /// The slot freed last, or else a new one after all others. The index must not be full.
    int Add(uint32_t hash) {
        const int slot = AddUncounted(hash);
        Counted(1);
        return slot;
    }
    /// Like Add, for a loop that adds many: the count and the version change only when it calls Counted, so that they
    /// are not stored at each turn.
    int AddUncounted(uint32_t hash) {
        int slot = firstFree;
        if (slot != None)
            firstFree = links[slot].next;
        else
            slot = slotEnd++;
        links[slot] = {hash, None, true};
        Chain(slot);
        return slot;
    }
    void Counted(int added) {
        count += added;
        ++changes;
    }

    /// For a loop that adds many slots to an index that has room for them all and no freed slot: they are added
    /// after all others, as Add would add them, with the index's state held apart from it so that it need not be
    /// loaded again at each turn. The index takes them in when Commit is called.
    class Appender {
    public:
        explicit Appender(HashIndex& index)
            : index(index), links(index.links), buckets(index.buckets), mask(index.bucketMask), end(index.slotEnd),
              start(index.slotEnd) {}
        Appender(const Appender&) = delete;

        /// As the index's own First and Next, over the slots added so far too.
        int First(uint32_t hash) const { return Match(buckets[hash & mask], hash); }
        int Next(int slot) const { return Match(links[slot].next, links[slot].hash); }
        int ChainOf(uint32_t hash) const { return buckets[hash & mask]; }
        int NextInChain(int slot) const { return links[slot].next; }
        int Add(uint32_t hash) {
            int& bucket = buckets[hash & mask];
            links[end] = {hash, bucket, true};
            bucket = end;
            return end++;
        }
        void Commit() {
            index.slotEnd = end;
            index.Counted(end - start);
            start = end;
        }

    private:
        int Match(int slot, uint32_t hash) const {
            while (slot != None && links[slot].hash != hash)
                slot = links[slot].next;
            return slot;
        }

        HashIndex& index;
        Link* const links;
        int* const buckets;
        const uint32_t mask;
        int end;
        int start;
    };
    /// Whether an Appender may add `added` slots.
    bool CanAppend(int added) const { return firstFree == None && slotEnd + added <= capacity; }
    void Remove(int slot);

    /// Takes a block of `newCapacity` slots whose entries already stand at their slots' places, and gives back the
    /// old block (null when there was none) for freeing.
    void* Adopt(void* newBlock, int newCapacity, size_t entrySize);
    /// Makes this, which has no block, the same as `other`, in a block of its capacity.
    void CopyFrom(const HashIndex& other, void* newBlock, size_t entrySize);
    /// Frees every slot, keeping the block; the entries must be gone.
    void Forget();
    /// Gives the block up, leaving the index empty.
    void* Release();
    void Swap(HashIndex& other) noexcept;

    /// The next slot in use after `slot`, which may be None to start.
    int NextUsed(int slot) const {
        while (++slot < slotEnd)
            if (links[slot].used)
                return slot;
        return None;
    }

    uint32_t version() const { return changes; }
    void RequireVersion(uint32_t expected) const {
        if (changes != expected)
            ThrowChanged();
    }

private:
    static size_t LinksAt(int capacity, size_t entrySize) {
        return (static_cast<size_t>(capacity) * entrySize + alignof(Link) - 1) / alignof(Link) * alignof(Link);
    }
    static int BucketCount(int capacity) {
        return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(capacity, FirstCapacity))));
    }
    static size_t LinkBytes(int capacity) {
        return sizeof(Link) * static_cast<size_t>(capacity) + sizeof(int) * static_cast<size_t>(BucketCount(capacity));
    }
    void Place(void* newBlock, int newCapacity, size_t entrySize);

    size_t BucketOf(uint32_t hash) const { return hash & bucketMask; }
    int Match(int slot, uint32_t hash) const {
        while (slot != None && links[slot].hash != hash)
            slot = links[slot].next;
        return slot;
    }
    void Chain(int slot) { links[slot].next = std::exchange(buckets[BucketOf(links[slot].hash)], slot); }
    void ClearBuckets();

    void* block = nullptr;
    Link* links = nullptr;
    int* buckets = nullptr;
    uint32_t bucketMask = 0;
    int capacity = 0;
    int slotEnd = 0;
    int firstFree = None;
    int count = 0;
    uint32_t changes = 0;
};

/// Standard hashes of integers and pointers are the values themselves, so their bits are spread here.
template <class K>
uint32_t HashOf(const K& key) {
    return static_cast<uint32_t>((std::hash<K>()(key) * 0x9E3779B97F4A7C15ull) >> 32);
}
template <class A, class B>
uint32_t HashOf(const std::pair<A, B>& key) {
    return HashOf(key.first) * 31 + HashOf(key.second);
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
        return std::to_string(static_cast<long long>(key));
    else if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (requires { key.ToString(); })
        return key.ToString();
    else
        return "?";
}

[[noreturn]] void ThrowMissingKey(const std::string& key);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

} // namespace game::detail
