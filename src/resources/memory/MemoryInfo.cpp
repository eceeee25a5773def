/*
 * Measures the memory in use through a replaceable probe and caches the result for the frame.
 */
#include "resources/memory/MemoryInfo.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace game {

uint64_t MemoryInfo::GetMemorySize() {
    MemoryInfo& info = Engine::Service<MemoryInfo>();
    // The exchange compares the stored frame and updates it in one step.
    if (std::exchange(info.frame, GameTime::frame()) != GameTime::frame())
        info.memorySize = info.probe ? info.probe() : Device::UsedMemoryBytes();
    return info.memorySize;
}

void MemoryInfo::SetProbe(std::function<uint64_t()> probe) {
    MemoryInfo& info = Engine::Service<MemoryInfo>();
    info.probe = std::move(probe);
    // Makes the next call measure with the new probe, even within the same frame.
    info.frame = -1;
}

} // namespace game
