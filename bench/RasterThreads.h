#pragma once

#include <cstdint>

namespace game::bench {

/// How many raster threads the software GL renderer runs in this process now, found by their names. A drawing
/// benchmark reports it beside its figure, which depends on it.
int SoftwareRasterThreads();

/// The time those threads have run so far, in nanoseconds. The difference over a benchmark's frames tells how much of
/// a frame the rasteriser takes, apart from the main thread's share.
int64_t SoftwareRasterNanoseconds();

} // namespace game::bench
