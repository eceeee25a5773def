#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <functional>

namespace game {

/// The memory that the process uses. A service of the engine.
class MemoryInfo final : public Object {
public:
    /// In bytes, measured at most once a frame.
    static uint64_t GetMemorySize();
    static double InMegabytes(uint64_t bytes) { return static_cast<double>(bytes) / (1024 * 1024); }

    /// Replaces the measurement, which is the resident size unless a platform knows better.
    static void SetProbe(std::function<uint64_t()> probe);

private:
    std::function<uint64_t()> probe;
    uint64_t memorySize = 0;
    int frame = -1;
};

} // namespace game
