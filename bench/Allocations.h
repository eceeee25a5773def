#pragma once

#include <cstdint>

namespace game {

/// How often this thread has called operator new. A benchmark reports the difference across its loop.
std::int64_t AllocationCount();

/// Follows what this thread takes with operator new and gives back, while it lives. That slows both, so keep it out of
/// timed loops. One at a time.
class HeapWatch {
public:
    HeapWatch();
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;
    ~HeapWatch();

    /// The most that was held at once, beyond what was held at the start.
    std::int64_t peakBytes() const;
};

} // namespace game
