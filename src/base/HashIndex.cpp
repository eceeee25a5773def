#include "base/HashIndex.h"

#include <algorithm>

namespace game::detail {

int HashIndex::Add(uint32_t hash) {
    int slot = firstFree;
    if (slot != None) {
        firstFree = links[slot].next;
    } else {
        slot = static_cast<int>(links.size());
        if (links.size() == buckets.size()) {
            buckets.assign(std::max<size_t>(4, buckets.size() * 2), None);
            for (int used = 0; used < slot; ++used)
                Chain(used);
        }
        links.emplace_back();
    }
    links[slot] = {hash, None, true};
    Chain(slot);
    ++count;
    ++changes;
    return slot;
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

int HashIndex::NextUsed(int slot) const {
    while (static_cast<size_t>(++slot) < links.size())
        if (links[slot].used)
            return slot;
    return None;
}

void ThrowMissingKey(const std::string& key) {
    Throw(ErrorKind::MissingKey, "there is no key '" + key + "'");
}

void ThrowDuplicateKey(const std::string& key) {
    Throw(ErrorKind::DuplicateKey, "the key '" + key + "' has already been added");
}

} // namespace game::detail
