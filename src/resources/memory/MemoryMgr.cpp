/*
 * Holds a memory ceiling and compares the process size with it. Init sets the first value and
 * subscribes to the device's low memory event; after that Update recomputes the ceiling every few
 * seconds, and ReleaseMemory reads it to decide on a release pass. A low memory event starts a
 * pass without looking at the ceiling.
 */
#include "resources/memory/MemoryMgr.h"

#include "engine/device/Device.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "resources/_ResourceMgr.h"
#include "resources/memory/MemoryInfo.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"

namespace game {

namespace {

constexpr int UpdateSeconds = 5;

} // namespace

void MemoryMgr::Init() {
    if (std::exchange(hasStart, true))
        return;
    UpdateMaxSize("Init", true);
    Device::Current().onLowMemory.Add<&MemoryMgr::OnLowMemory>(this);
}

void MemoryMgr::UpdateMaxSize(std::string_view context, bool force) {
    // Set before the early return, so that a check that changes nothing also waits its full
    // interval.
    nextTime = TimeMgr::singleton()->totalSecond() + UpdateSeconds;
    const uint64_t memory = MemoryInfo::GetMemorySize();
    const GlobalValues& values = TableMgr::globalValues();
    // With a scale of 1.2 and a maximum of 1000 MB, 500 MB in use gives 600 MB, and 900 MB gives
    // 1000 MB. A negative scale counts as 0, which keeps the conversion to unsigned defined.
    const uint64_t candidate = std::min(
        static_cast<uint64_t>(std::max(0.0, values.CollectMemScale) * static_cast<double>(memory)), values.MaxMemSize);
    if (candidate >= ceiling && !force)
        return;
    ceiling = candidate;
    MyLog::Log("mem:{0} ,curSize:{1} Set Memory Limit :{2},", context, MemoryInfo::InMegabytes(memory),
               MemoryInfo::InMegabytes(ceiling));
}

void MemoryMgr::Update(const FrameTimer& /*timer*/) {
    if (hasStart && TimeMgr::singleton()->totalSecond() >= nextTime)
        UpdateMaxSize("Update", false);
}

Task<> MemoryMgr::ReleaseMemory() {
    if (MemoryInfo::GetMemorySize() <= ceiling)
        co_return;
    const Action<> closeMask = openInputMask.Raise();
    const Task<> pass = _ResourceMgr::singleton()->ReleaseEngineNoUseResources("UpdateReleaseMemory", false);
    pass.Then([closeMask] { Invoke(closeMask); });
    co_await pass;
}

void MemoryMgr::OnLowMemory() {
    _ResourceMgr::singleton()->ReleaseEngineNoUseResources("lowMemory", true);
    MyLog::LogWarning("Device.onLowMemory");
}

} // namespace game
