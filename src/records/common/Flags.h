#pragma once

#include "base/Ref.h"

#include <cstdint>

namespace game {

/// A set of 32 flags.
struct UIntFlag {
    static void Describe(Class<UIntFlag>& c);

    uint32_t mValue = 0;
};

/// A set of 64 flags.
struct UInt64Flag {
    static void Describe(Class<UInt64Flag>& c);

    uint64_t mValue = 0;
};

} // namespace game
