#include "bench/RasterThreads.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace game::bench {

namespace {

/// Calls `each` with the folder of every raster thread of the software renderer.
void ForRasterThreads(const std::function<void(const std::filesystem::path&)>& each) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.starts_with("llvmpipe-"))
            each(task.path());
    }
}

} // namespace

int SoftwareRasterThreads() {
    int threads = 0;
    ForRasterThreads([&](const std::filesystem::path&) { ++threads; });
    return threads;
}

int64_t SoftwareRasterNanoseconds() {
    int64_t total = 0;
    ForRasterThreads([&](const std::filesystem::path& task) {
        // The first number is the time the thread has spent on a processor.
        std::ifstream schedule(task / "schedstat");
        int64_t running = 0;
        if (schedule >> running)
            total += running;
    });
    return total;
}

} // namespace game::bench
