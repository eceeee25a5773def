/*
 * Packs booleans into one unsigned integer, the only data a set holds. Reads and writes build
 * their mask with the same helper, which turns an index outside the width into an empty mask.
 */
#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <limits>

namespace game {

namespace detail {

/// An index outside the width reads false and cannot be set.
template <class Bits>
constexpr Bits FlagBit(int index) {
    // The range check guards the shift, which is undefined for a negative count or one of the full
    // width or more. Bits{1} makes the shifted value as wide as the set, so index 40 works with 64
    // bits.
    return index >= 0 && index < std::numeric_limits<Bits>::digits ? Bits{1} << index : 0;
}

template <class Bits>
constexpr Bits WithFlag(Bits flags, int index, bool value) {
    // With an empty mask both branches return the flags as they were: Set(32, true) on 32 flags
    // ORs in 0, and Set(32, false) ANDs with all ones.
    return value ? flags | FlagBit<Bits>(index) : flags & ~FlagBit<Bits>(index);
}

} // namespace detail

/// A set of 32 flags.
struct UIntFlag {
    static void Describe(Class<UIntFlag>& c);
    static UIntFlag make(bool initValues = false) { return {initValues ? UINT32_MAX : 0}; }

    bool operator[](int index) const { return mValue & detail::FlagBit<uint32_t>(index); }
    void Set(int index, bool value) { mValue = detail::WithFlag(mValue, index, value); }
    bool empoty() const { return mValue == 0; }

    uint32_t mValue = 0;
};

/// A set of 64 flags.
struct UInt64Flag {
    static void Describe(Class<UInt64Flag>& c);
    static UInt64Flag make(bool initValues = false) { return {initValues ? UINT64_MAX : 0}; }

    bool operator[](int index) const { return mValue & detail::FlagBit<uint64_t>(index); }
    void Set(int index, bool value) { mValue = detail::WithFlag(mValue, index, value); }
    bool empoty() const { return mValue == 0; }
    void Clear(bool initValues) { *this = make(initValues); }

    uint64_t mValue = 0;
};

} // namespace game
