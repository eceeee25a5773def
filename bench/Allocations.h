#pragma once

#include <cstdint>

namespace game {

/// How often the process has taken memory, on any thread: from the heap (operator new in all its forms, malloc,
/// calloc, a realloc that grows or makes a block, and the aligned forms) or from kept memory. A benchmark reports the
/// difference across its loop, so "0 allocations" means that no thread took any.
std::int64_t AllocationCount();

/// Follows what this thread takes from the heap or from kept memory and gives back, while it lives. That slows both, so
/// keep it out of timed loops. One at a time.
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
