#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

namespace game::bench {

/// How many raster threads the software GL renderer runs in this process now, found by their names. A drawing
/// benchmark reports it beside its figure, which depends on it.
int SoftwareRasterThreads();

/// The time those threads have run so far, in nanoseconds. The difference over a benchmark's frames tells how much of
/// a frame the rasteriser takes, apart from the main thread's share.
int64_t SoftwareRasterNanoseconds();

/// The time the drawer's render thread, which alone holds the context and plays the recorded calls, has run so far, in
/// nanoseconds; 0 without one.
int64_t RenderThreadNanoseconds();

/// The threads that draw beside the main thread, from the start of a benchmark's frames on. `Report` gives their
/// processor time a frame as `rasterMs` and `renderMs`, with `rasterThreads`, so that with the main thread's CPU column
/// they tell where the frame's time goes.
class DrawingThreads {
public:
    DrawingThreads();
    void Report(benchmark::State& state, int64_t frames) const;

private:
    int64_t rasterStart;
    int64_t renderStart;
};

} // namespace game::bench
