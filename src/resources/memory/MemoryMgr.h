#pragma once

#include "base/Callback.h"
#include "base/Task.h"
#include "framework/entity/SingletonComponant.h"

namespace game {

/// Keeps a ceiling for the memory in use, a little above the least seen since the last release pass, and starts such a
/// pass when a check finds the process above it or the device runs low.
class MemoryMgr final : public SingletonComponant<MemoryMgr>, public IUpdate {
public:
    /// Starts the watch. Until then the ceiling is 0, so every check runs a pass.
    void Init();
    /// The check.
    Task<> ReleaseMemory();
    /// Lowers the ceiling if it can; with `force` it may rise too.
    void UpdateMaxSize(std::string_view context, bool force);
    uint64_t maxMemSize() const { return ceiling; }

    void Update(const FrameTimer& timer) override;

    /// Filled by the window layer: blocks input, and gives the call that ends the block.
    Event<Action<>()> openInputMask;

private:
    void OnLowMemory();

    uint64_t ceiling = 0;
    bool hasStart = false;
    int nextTime = 0;
};

} // namespace game
