#include "base/HashIndex.h"

#include <algorithm>
#include <bit>

namespace game::detail {

int HashIndex::Add(uint32_t hash) {
    int slot = firstFree;
    if (slot != None) {
        firstFree = links[slot].next;
    } else {
        slot = static_cast<int>(links.size());
        if (links.size() == buckets.size())
            Reserve(links.size() + 1);
        links.emplace_back();
    }
    links[slot] = {hash, None, true};
    Chain(slot);
    ++count;
    ++changes;
    return slot;
}

void HashIndex::Reserve(size_t slotCount) {
    if (slotCount <= buckets.size())
        return;
    buckets.assign(std::bit_ceil(std::max<size_t>(4, slotCount)), None);
    links.reserve(buckets.size());
    for (int slot = NextUsed(None); slot != None; slot = NextUsed(slot))
        Chain(slot);
}

void HashIndex::Chain(int slot) {
    links[slot].next = std::exchange(buckets[BucketOf(links[slot].hash)], slot);
}

void HashIndex::Remove(int slot) {
    int* link = &buckets[BucketOf(links[slot].hash)];
    while (*link != slot)
        link = &links[*link].next;
    *link = links[slot].next;
    links[slot] = {0, std::exchange(firstFree, slot), false};
    --count;
    ++changes;
}

void HashIndex::Swap(HashIndex& other) noexcept {
    buckets.swap(other.buckets);
    links.swap(other.links);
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
