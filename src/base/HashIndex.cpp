/*
 * Keeps the bookkeeping of a hash table whose entries are known here only by slot number and size.
 * A bucket holds the first slot of a chain, and the links carry each chain on, while freed slots
 * form a list of their own from `firstFree`. Memory belongs to the caller, who passes new blocks
 * in and gets old ones back from Adopt and Release.
 */
#include "base/HashIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace game::detail {

void HashIndex::Remove(int slot) {
    // `link` points at the number that leads to the slot, in the bucket or in the link before, so
    // the first of a chain needs no case of its own. The slot must be in use, as the search has no
    // other end.
    int* link = &buckets[BucketOf(links[slot].hash)];
    while (*link != slot)
        link = &links[*link].next;
    *link = links[slot].next;
    links[slot] = {0, std::exchange(firstFree, slot), false};
    --count;
    ++changes;
}

void HashIndex::Place(void* newBlock, int newCapacity, size_t entrySize) {
    block = newBlock;
    links = reinterpret_cast<Link*>(static_cast<std::byte*>(newBlock) + LinksAt(newCapacity, entrySize));
    buckets = reinterpret_cast<int*>(links + newCapacity);
    bucketMask = static_cast<uint32_t>(BucketCount(newCapacity) - 1);
    capacity = newCapacity;
}

void* HashIndex::Adopt(void* newBlock, int newCapacity, size_t entrySize) {
    void* const old = block;
    const Link* const oldLinks = links;
    Place(newBlock, newCapacity, entrySize);
    // Slots keep their numbers and the free list its order. Only the chains are rebuilt, since a
    // slot's bucket depends on the mask.
    if (slotEnd > 0)
        std::memcpy(links, oldLinks, sizeof(Link) * static_cast<size_t>(slotEnd));
    ClearBuckets();
    for (int slot = NextUsed(None); slot != None; slot = NextUsed(slot))
        Chain(slot);
    ++changes;
    return old;
}

void HashIndex::CopyFrom(const HashIndex& other, void* newBlock, size_t entrySize) {
    Place(newBlock, other.capacity, entrySize);
    slotEnd = other.slotEnd;
    firstFree = other.firstFree;
    count = other.count;
    std::memcpy(links, other.links, sizeof(Link) * static_cast<size_t>(slotEnd));
    // With the same capacity the mask is the same, so the chains hold as they are. `other` must
    // have a block, as at least one bucket is copied.
    std::memcpy(buckets, other.buckets, sizeof(int) * (bucketMask + 1));
}

void HashIndex::Forget() {
    slotEnd = 0;
    firstFree = None;
    count = 0;
    ++changes;
    if (block)
        ClearBuckets();
}

void* HashIndex::Release() {
    void* const old = block;
    block = links = nullptr;
    buckets = nullptr;
    bucketMask = 0;
    capacity = slotEnd = count = 0;
    firstFree = None;
    ++changes;
    return old;
}

void HashIndex::ClearBuckets() {
    std::fill_n(buckets, bucketMask + 1, None);
}

void HashIndex::Swap(HashIndex& other) noexcept {
    std::swap(block, other.block);
    std::swap(links, other.links);
    std::swap(buckets, other.buckets);
    std::swap(bucketMask, other.bucketMask);
    std::swap(capacity, other.capacity);
    std::swap(slotEnd, other.slotEnd);
    std::swap(firstFree, other.firstFree);
    std::swap(count, other.count);
    ++changes;
    ++other.changes;
}

void ThrowMissingKey(const std::string& key) {
    Throw(ErrorKind::MissingKey, "there is no key '" + key + "'");
}

void ThrowDuplicateKey(const std::string& key) {
    Throw(ErrorKind::DuplicateKey, "the key '" + key + "' has already been added");
}

} // namespace game::detail
