#include "bench/RasterThreads.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace game::bench {

int SoftwareRasterThreads() {
    int threads = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.starts_with("llvmpipe-"))
            ++threads;
    }
    return threads;
}

} // namespace game::bench
