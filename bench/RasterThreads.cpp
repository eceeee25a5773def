#include "bench/RasterThreads.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace game::bench {

namespace {

/// Calls `each` with the folder of every thread of this process whose name `named` accepts.
void ForThreads(const std::function<bool(const std::string&)>& named,
                const std::function<void(const std::filesystem::path&)>& each) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && named(name))
            each(task.path());
    }
}

bool IsRasterThread(const std::string& name) {
    return name.starts_with("llvmpipe-");
}

/// The time the threads so named have spent on a processor.
int64_t NanosecondsOf(const std::function<bool(const std::string&)>& named) {
    int64_t total = 0;
    ForThreads(named, [&](const std::filesystem::path& task) {
        // The first number is the time the thread has spent on a processor.
        std::ifstream schedule(task / "schedstat");
        int64_t running = 0;
        if (schedule >> running)
            total += running;
    });
    return total;
}

} // namespace

int SoftwareRasterThreads() {
    int threads = 0;
    ForThreads(IsRasterThread, [&](const std::filesystem::path&) { ++threads; });
    return threads;
}

int64_t SoftwareRasterNanoseconds() {
    return NanosecondsOf(IsRasterThread);
}

// As gl::RenderThread names it.
int64_t RenderThreadNanoseconds() {
    return NanosecondsOf([](const std::string& name) { return name == "render"; });
}

DrawingThreads::DrawingThreads() : rasterStart(SoftwareRasterNanoseconds()), renderStart(RenderThreadNanoseconds()) {}

void DrawingThreads::Report(benchmark::State& state, int64_t frames) const {
    const auto perFrame = [&](int64_t nanoseconds) {
        return static_cast<double>(nanoseconds) / 1e6 / static_cast<double>(std::max<int64_t>(frames, 1));
    };
    state.counters["rasterThreads"] = SoftwareRasterThreads();
    state.counters["rasterMs"] = perFrame(SoftwareRasterNanoseconds() - rasterStart);
    state.counters["renderMs"] = perFrame(RenderThreadNanoseconds() - renderStart);
}

} // namespace game::bench
