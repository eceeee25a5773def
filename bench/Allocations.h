#pragma once

#include <cstdint>

namespace game {

/// How often this thread has called operator new. A benchmark reports the difference across its loop.
std::int64_t AllocationCount();

} // namespace game
