#pragma once

#include "base/Error.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game::detail {

/// The untyped half of Dict: hands out slot numbers and finds them again by hash.
class HashIndex {
public:
    static constexpr int None = -1;

    int Count() const { return count; }

    /// The first slot with that hash; Next gives the others.
    int First(uint32_t hash) const { return buckets.empty() ? None : Match(buckets[BucketOf(hash)], hash); }
    int Next(int slot) const { return Match(links[slot].next, links[slot].hash); }

    /// The slot freed last, or else a new one after all others.
    int Add(uint32_t hash);
    void Remove(int slot);
    void Reserve(size_t slotCount);
    void Swap(HashIndex& other) noexcept;

    /// The next slot in use after `slot`, which may be None to start.
    int NextUsed(int slot) const {
        while (static_cast<size_t>(++slot) < links.size())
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
    struct Link {
        uint32_t hash;
        /// The next slot of the same bucket, or of the free list.
        int next;
        bool used;
    };

    size_t BucketOf(uint32_t hash) const { return hash & (buckets.size() - 1); }
    int Match(int slot, uint32_t hash) const {
        while (slot != None && links[slot].hash != hash)
            slot = links[slot].next;
        return slot;
    }
    void Chain(int slot);

    std::vector<int> buckets;
    std::vector<Link> links;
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
