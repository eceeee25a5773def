#pragma once

// A checked hash map with value semantics and a defined order: entries enumerate as they were added, except that a new
// entry takes the place of the one removed last. That order reaches the wire and the screen.
//
//     for (auto& [id, item] : items)
//
// Adding or removing a key during a range-for throws; assigning to an existing key does not. A pointer or reference
// to a value holds until the next key is added.

#include "base/HashIndex.h"
#include "base/KeptBlocks.h"
#include "base/List.h"

#include <cstring>
#include <new>

namespace game {

template <class K, class V>
class Dict {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    template <class Owner, class Entry>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<const K, V>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(Owner* dict, int slot) : dict(dict), slot(slot), version(dict->index.version()) {}

        Entry& operator*() const {
            dict->index.RequireVersion(version);
            return dict->EntryAt(slot);
        }
        Entry* operator->() const { return &**this; }
        Iterator& operator++() {
            dict->index.RequireVersion(version);
            slot = dict->index.NextUsed(slot);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return slot == other.slot; }

    private:
        Owner* dict = nullptr;
        int slot = detail::HashIndex::None;
        uint32_t version = 0;
    };
    using iterator = Iterator<Dict, value_type>;
    using const_iterator = Iterator<const Dict, const value_type>;

    Dict() = default;
    Dict(std::initializer_list<value_type> entries) {
        Reserve(static_cast<int>(entries.size()));
        for (const auto& [key, value] : entries)
            Add(key, value);
    }
    Dict(const Dict& other) { CopyFrom(other); }
    Dict(Dict&& other) noexcept { Swap(other); }
    Dict& operator=(Dict other) noexcept {
        Swap(other);
        return *this;
    }
    ~Dict() {
        DestroyEntries();
        const int capacity = index.Capacity();
        Free(index.Release(), capacity);
    }

    int Count() const { return index.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool ContainsKey(const K& key) const { return SlotOf(key, detail::HashOf(key)) != None; }

    /// Throws for a missing key; it never adds one.
    V& operator[](const K& key) { return EntryAt(RequireSlot(key)).second; }
    const V& operator[](const K& key) const { return EntryAt(RequireSlot(key)).second; }

    /// The value in place, or null.
    V* Find(const K& key) {
        const int slot = SlotOf(key, detail::HashOf(key));
        return slot == None ? nullptr : &EntryAt(slot).second;
    }
    const V* Find(const K& key) const { return const_cast<Dict*>(this)->Find(key); }
    /// A copy of the value, or `fallback` (null, for references).
    V Get(const K& key, V fallback = {}) const {
        const V* found = Find(key);
        return found ? *found : fallback;
    }

    /// Throws for a key that is already there.
    V& Add(K key, V value) {
        const uint32_t hash = detail::HashOf(key);
        if (SlotOf(key, hash) != None)
            detail::ThrowDuplicateKey(detail::KeyText(key));
        return Insert(hash, std::move(key), std::move(value));
    }
    bool TryAdd(K key, V value) {
        const uint32_t hash = detail::HashOf(key);
        if (SlotOf(key, hash) != None)
            return false;
        Insert(hash, std::move(key), std::move(value));
        return true;
    }
    /// Adds the key, or replaces its value and keeps its place.
    void Set(K key, V value) {
        const uint32_t hash = detail::HashOf(key);
        if (const int slot = SlotOf(key, hash); slot != None)
            std::swap(EntryAt(slot).second, value);
        else
            Insert(hash, std::move(key), std::move(value));
    }
    V& GetOrAdd(const K& key) {
        const uint32_t hash = detail::HashOf(key);
        const int slot = SlotOf(key, hash);
        return slot != None ? EntryAt(slot).second : Insert(hash, key, V{});
    }

    bool Remove(const K& key) {
        const int slot = SlotOf(key, detail::HashOf(key));
        if (slot == None)
            return false;
        // The value's destructor, which may reach the dictionary, runs only once it is whole again. The key, which
        // cannot be moved, is not copied.
        [[maybe_unused]] const V removed = std::move(EntryAt(slot).second);
        EntryAt(slot).~value_type();
        index.Remove(slot);
        return true;
    }
    /// Keeps the room, unless a destructor of an entry refills the dictionary.
    void Clear() {
        Dict removed;
        removed.Swap(*this);
        removed.DestroyEntries();
        removed.index.Forget();
        if (index.Capacity() == 0)
            Swap(removed);
    }
    /// Like adding a key, this may move the values.
    void Reserve(int count) {
        if (count > index.Capacity())
            Grow(count);
    }

    /// Copies, so the dictionary may change while they are enumerated.
    List<K> Keys() const {
        List<K> keys;
        keys.Reserve(Count());
        for (const auto& entry : *this)
            keys.Add(entry.first);
        return keys;
    }
    List<V> Values() const {
        List<V> values;
        values.Reserve(Count());
        for (const auto& entry : *this)
            values.Add(entry.second);
        return values;
    }

    /// For the decoders of the lower layers: adds `count` entries whose keys and values are copied as bytes and lie
    /// `stride` bytes apart from `entries`, each value `valueOffset` bytes into its entry. Each is added as Set adds it
    /// when `replace`, and otherwise as Add does, so that a repeated key throws once the entries before it are in.
    void AddMany(const void* entries, size_t stride, size_t valueOffset, int count, bool replace) {
        static_assert(std::is_trivially_copyable_v<K> && std::is_trivially_copyable_v<V>);
        Reserve(Count() + count);
        const auto* entry = static_cast<const std::byte*>(entries);
        if (index.CanAppend(count)) {
            // The common case, a dictionary without removed entries: each new entry goes after all others.
            value_type* const to = static_cast<value_type*>(index.Block());
            detail::HashIndex::Appender appender(index);
            if (IsEmpty() && KeysRise(entry, stride, count)) {
                // No key can repeat, so none is looked for.
                for (int i = 0; i < count; ++i, entry += stride) {
                    const auto [key, value] = Unpack(entry, valueOffset);
                    new (&to[appender.Add(detail::HashOf(key))]) value_type(key, value);
                }
                appender.Commit();
                return;
            }
            for (int i = 0; i < count; ++i, entry += stride) {
                const auto [key, value] = Unpack(entry, valueOffset);
                const uint32_t hash = detail::HashOf(key);
                if (const int slot = Seek(to, appender, key, hash); slot != None) {
                    if (!replace) {
                        appender.Commit();
                        detail::ThrowDuplicateKey(detail::KeyText(key));
                    }
                    to[slot].second = value;
                    continue;
                }
                new (&to[appender.Add(hash)]) value_type(key, value);
            }
            appender.Commit();
            return;
        }
        int added = 0;
        for (int i = 0; i < count; ++i, entry += stride) {
            const auto [key, value] = Unpack(entry, valueOffset);
            const uint32_t hash = detail::HashOf(key);
            if (const int slot = SlotOf(key, hash); slot != None) {
                if (!replace) {
                    index.Counted(added);
                    detail::ThrowDuplicateKey(detail::KeyText(key));
                }
                EntryAt(slot).second = value;
                continue;
            }
            new (&EntryAt(index.AddUncounted(hash))) value_type(key, value);
            ++added;
        }
        index.Counted(added);
    }

    /// For the inner loops of the lower layers: the slots, whose NextUsed walks them in order, and the entries, of
    /// which only those of used slots may be touched.
    const detail::HashIndex& Slots() const { return index; }
    const value_type* RawEntries() const { return static_cast<const value_type*>(index.Block()); }

    iterator begin() { return {this, index.NextUsed(None)}; }
    iterator end() { return {this, None}; }
    const_iterator begin() const { return {this, index.NextUsed(None)}; }
    const_iterator end() const { return {this, None}; }

    /// The same keys with the same values, in any order.
    bool operator==(const Dict& other) const {
        return Count() == other.Count() && std::all_of(begin(), end(), [&](const value_type& entry) {
                   const V* found = other.Find(entry.first);
                   return found && *found == entry.second;
               });
    }

private:
    static constexpr int None = detail::HashIndex::None;
    static constexpr bool OverAligned = alignof(value_type) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr bool IsTrivial =
        std::is_trivially_copy_constructible_v<value_type> && std::is_trivially_destructible_v<value_type>;
    /// Keys that cost no more to compare than their hashes, and that have an order.
    static constexpr bool IsPlainKey = std::is_integral_v<K> || std::is_enum_v<K>;

    value_type& EntryAt(int slot) const { return static_cast<value_type*>(index.Block())[slot]; }

    int SlotOf(const K& key, uint32_t hash) const {
        return Seek(static_cast<const value_type*>(index.Block()), index, key, hash);
    }
    /// The key's slot in `chains`, the index or an Appender of it, or None. Plain keys are compared themselves along
    /// their bucket's chain, where others are compared only where their hashes are equal.
    template <class Chains>
    static int Seek(const value_type* entries, const Chains& chains, const K& key, uint32_t hash) {
        if constexpr (IsPlainKey) {
            int slot = chains.ChainOf(hash);
            while (slot != None && !(entries[slot].first == key))
                slot = chains.NextInChain(slot);
            return slot;
        } else {
            int slot = chains.First(hash);
            while (slot != None && !(entries[slot].first == key))
                slot = chains.Next(slot);
            return slot;
        }
    }
    /// The key and the value of an entry that AddMany takes.
    static std::pair<K, V> Unpack(const std::byte* entry, size_t valueOffset) {
        std::pair<K, V> unpacked;
        std::memcpy(&unpacked.first, entry, sizeof(K));
        std::memcpy(&unpacked.second, entry + valueOffset, sizeof(V));
        return unpacked;
    }
    /// Whether the keys of entries that AddMany takes rise from each to the next, so that none repeats.
    static bool KeysRise(const std::byte* entry, size_t stride, int count) {
        if constexpr (IsPlainKey) {
            if (count == 0)
                return true;
            K last;
            std::memcpy(&last, entry, sizeof last);
            for (int i = 1; i < count; ++i) {
                entry += stride;
                K key;
                std::memcpy(&key, entry, sizeof key);
                if (!(last < key))
                    return false;
                last = key;
            }
            return true;
        } else {
            return false;
        }
    }
    int RequireSlot(const K& key) const {
        const int slot = SlotOf(key, detail::HashOf(key));
        if (slot == None)
            detail::ThrowMissingKey(detail::KeyText(key));
        return slot;
    }
    V& Insert(uint32_t hash, K key, V value) {
        if (index.IsFull()) [[unlikely]]
            GrowForOneMore();
        const int slot = index.Add(hash);
        try {
            return (new (&EntryAt(slot)) value_type(std::move(key), std::move(value)))->second;
        } catch (...) {
            index.Remove(slot);
            throw;
        }
    }

    static void* Allocate(int capacity) {
        const size_t bytes = detail::HashIndex::BlockSize(capacity, sizeof(value_type));
        if constexpr (OverAligned)
            return ::operator new(bytes, std::align_val_t(alignof(value_type)));
        else
            return kept::Take(bytes);
    }
    /// `capacity` is the one the block was allocated for.
    static void Free(void* block, int capacity) {
        if constexpr (OverAligned)
            ::operator delete(block, std::align_val_t(alignof(value_type)));
        else
            kept::Give(block, detail::HashIndex::BlockSize(capacity, sizeof(value_type)));
    }

    /// Copies or moves every entry to the same slot of another block, of `capacity` slots; on a failure, undoes what it
    /// made and throws.
    template <class Make>
    void Fill(void* block, int capacity, Make make) const {
        (void)make;
        value_type* const to = static_cast<value_type*>(block);
        if constexpr (IsTrivial) {
            if (index.SlotEnd() > 0)
                std::memcpy(static_cast<void*>(to), &EntryAt(0),
                            sizeof(value_type) * static_cast<size_t>(index.SlotEnd()));
            return;
        }
        int slot = index.NextUsed(None);
        try {
            for (; slot != None; slot = index.NextUsed(slot))
                new (&to[slot]) value_type(make(EntryAt(slot)));
        } catch (...) {
            for (int made = index.NextUsed(None); made != slot; made = index.NextUsed(made))
                to[made].~value_type();
            Free(block, capacity);
            throw;
        }
    }
    /// Out of line, so that adding an entry stays small enough to be inlined into the loops that fill a dictionary.
    [[gnu::noinline]] void GrowForOneMore() { Grow(std::max(detail::HashIndex::FirstCapacity, 2 * index.Capacity())); }
    void Grow(int capacity) {
        void* const block = Allocate(capacity);
        Fill(block, capacity, [](value_type& entry) -> decltype(auto) { return std::move_if_noexcept(entry); });
        DestroyEntries();
        const int oldCapacity = index.Capacity();
        if (void* const old = index.Adopt(block, capacity, sizeof(value_type)))
            Free(old, oldCapacity);
    }
    void CopyFrom(const Dict& other) {
        if (other.index.Capacity() == 0)
            return;
        void* const block = Allocate(other.index.Capacity());
        other.Fill(block, other.index.Capacity(), [](const value_type& entry) -> const value_type& { return entry; });
        index.CopyFrom(other.index, block, sizeof(value_type));
    }
    void DestroyEntries() {
        if constexpr (!std::is_trivially_destructible_v<value_type>)
            for (int slot = index.NextUsed(None); slot != None; slot = index.NextUsed(slot))
                EntryAt(slot).~value_type();
    }
    void Swap(Dict& other) { index.Swap(other.index); }

    detail::HashIndex index;
};

} // namespace game
