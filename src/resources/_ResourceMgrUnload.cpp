/*
 * Takes an asset from its last returned count to freed memory. The last count normally starts a
 * timer in mDelayUnload, and UnLoadResorce then drops the entry from the tables, tells the
 * listeners and unloads it. That also sets hasReleaseResource, by which a release pass knows that
 * the costly engine-wide unload is worth running. A pass cuts the waits short, so it reaches
 * entries whose timers still run.
 */
#include "resources/_ResourceMgr.h"

#include "base/KeptBlocks.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "framework/time/TimeMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/memory/MemoryInfo.h"
#include "resources/memory/MemoryMgr.h"
#include "resources/memory/ResourceCacheMgr.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace game {

namespace {

/// The pause after a release pass, by the level it worked at: the engine-wide unload is too dear to run back to back.
double CoolDownSeconds(CacheLevel level) {
    // Indexed by the level's number, so the levels must run from 0 to 3; level 2 pauses for 2
    // seconds.
    constexpr double seconds[] = {0.5, 1, 2, 5};
    return seconds[ToNumber(level)];
}

/// Long enough for what was destroyed in this frame to have let go of its assets.
Task<> TwoFrames() {
    co_await TimeMgr::singleton()->NextFrameAsync();
    co_await TimeMgr::singleton()->NextFrameAsync();
}

/// Hands the system what the pass has freed: the slabs of kept blocks that nothing holds now, and the free pages of
/// the heap, which keeps them otherwise.
void GiveBackFreeMemory() {
    const std::size_t slabs = kept::GiveBack();
    // Read after GiveBack, so these figures are what stays behind.
    const kept::Holding held = kept::Held();
    MyLog::Log("mem: gave back {0} MB of kept blocks, keeps {1} MB, {2} MB of it in the store",
               MemoryInfo::InMegabytes(slabs), MemoryInfo::InMegabytes(held.slabBytes),
               MemoryInfo::InMegabytes(held.storeBytes));
#if defined(__GLIBC__)
    // Taken before malloc_trim, so the free figure still counts pages that the trim hands back.
    // uordblks leaves out mapped blocks, hence the sum: 300 MB in the heap and 20 MB mapped are
    // logged as 320 MB in use.
    const struct mallinfo2 heap = mallinfo2();
    malloc_trim(0);
    MyLog::Log("mem: the heap held {0} MB in use and {1} MB free, {2} MB of it mapped",
               MemoryInfo::InMegabytes(heap.uordblks + heap.hblkhd), MemoryInfo::InMegabytes(heap.fordblks),
               MemoryInfo::InMegabytes(heap.hblkhd));
#endif
}

} // namespace

// True means that the last count came back, not that the asset is gone: it may still be waiting
// for its timer. A null entry gives false.
bool _ResourceMgr::UnLoadResource(const Ref<BaseLoadInfo>& info, bool immedia) {
    if (!info)
        return false;
    info->_SubRef();
    if (!info->noUse())
        return false;
    // Without a running TimeMgr no timer could fire, and while quitting there is no point in
    // waiting.
    if (immedia || !TimeMgr::singleton() || Engine::Current().hasQuit())
        UnLoadResorce(info);
    else
        StartDelayUnloadResource(info);
    return true;
}

// The timer does not look at the count again. An entry that gains a count while it waits must go
// through RemoveDelayUnload, or it is unloaded in use.
void _ResourceMgr::StartDelayUnloadResource(const Ref<BaseLoadInfo>& info) {
    // Drops an earlier timer first, so that an entry has one timer at most and its wait starts
    // anew.
    RemoveDelayUnload(info);
    mDelayUnload.Add(info, TimeMgr::singleton()->AddOnceEvent(GameConfig::Current().res_catch_time,
                                                              Bind(this, [this, info] { UnLoadResorce(info); })));
}

void _ResourceMgr::RemoveDelayUnload(const Ref<BaseLoadInfo>& info) {
    // Fetched before Remove, which drops the table's handle. An entry that was not waiting has
    // nothing to cancel.
    const Ref<IEventHandle> timer = mDelayUnload.Get(info);
    if (mDelayUnload.Remove(info))
        timer->Cancle();
}

void _ResourceMgr::UnLoadResorce(const Ref<BaseLoadInfo>& info) {
    // A reference of its own, because `info` may be the timer callback's copy or a key of
    // mDelayUnload, and the next line can destroy either.
    const Ref<BaseLoadInfo> entry = info;
    RemoveDelayUnload(entry);
    if (entry->hasDestroy()) // its key may belong to a newer entry by now
        return;
    if (GameConfig::Current().isOutPutResourceLog) {
        if (const Ref<Asset>& asset = entry->GetResObject())
            MyLog::Log("unload resource:{0},type:{1},name:{2}", entry->path(), asset->ClassName(), asset->name);
        else
            MyLog::Log("unload resource:" + entry->path());
    }
    recorder.ForgetLoad(entry->path());
    mResourceObjects.Remove(entry->path());
    downLoadPath.Remove(entry->path());
    // Listeners run when the entry has left the tables but before its UnLoad.
    onUnLoad.Raise(entry);
    entry->UnLoad();
    hasReleaseResource = true;
}

void _ResourceMgr::UnLoadAllDelayResource() {
    MyLog::Log("release DelayResource count:{0}", mDelayUnload.Count());
    std::string released;
    for (const Ref<BaseLoadInfo>& entry : mDelayUnload.Keys()) {
        if (entry->GetResObject())
            released += "release DelayResource:" + entry->GetResObject()->name + "\n";
        UnLoadResorce(entry);
    }
    if (GameConfig::Current().isOutPutResourceLog)
        MyLog::Log(released);
}

// Unloads the cached entries whatever their counts.
void _ResourceMgr::ClearAllResource() {
    for (const Ref<BaseLoadInfo>& entry : mResourceObjects.Values())
        UnLoadResorce(entry);
    recorder.StopRecordingLoads();
    hasReleaseResource = true;
}

Task<> _ResourceMgr::ReleaseEngineNoUseResources(std::string /*context*/, bool isLowMemory) {
    // While a pass or its pause runs, the caller gets the latest task and its own isLowMemory has
    // no effect.
    if (sourceTask.IsCompleted() && timeTask.IsCompleted())
        sourceTask = RunReleasePass(isLowMemory);
    return sourceTask;
}

Task<> _ResourceMgr::RunReleasePass(bool isLowMemory) {
    co_await TwoFrames();
    const uint64_t size = MemoryInfo::GetMemorySize();
    const CacheLevel level = isLowMemory ? CacheLevel::Global : ResourceCacheMgr::ComputeCacheLevel(size);
    if (const auto cache = ResourceCacheMgr::singleton())
        cache->ReleaseCache(level);
    // Comes after the caches, so that an entry whose last count they gave back need not wait out
    // its timer.
    UnLoadAllDelayResource();
    // Cleared before the waits below, so an unload during them marks the next pass. If nothing was
    // unloaded, the pass ends here and starts no pause.
    if (!std::exchange(hasReleaseResource, false)) {
        GiveBackFreeMemory();
        co_return;
    }

    co_await TwoFrames();
    {
        // The block ends the timing with the unload, before the wait for the next frame.
        const TestSpeed timing("UnloadUnused", 0.01);
        const Task<> unloaded = Assets::Get().UnloadUnused()->Finished();
        co_await unloaded;
    }
    co_await TimeMgr::singleton()->NextFrameAsync();
    GiveBackFreeMemory();
    if (const auto memory = MemoryMgr::singleton())
        memory->UpdateMaxSize(Format("_ReleaseEngineNoUseResources level:{0},lowMemory:{1},old size:{2}", level,
                                     isLowMemory, MemoryInfo::InMegabytes(size)),
                              true);
    // Not awaited: callers of the pass go on at once, and the pause only holds back the next pass.
    timeTask = TimeMgr::singleton()->TimeAsync(CoolDownSeconds(level));
}

} // namespace game
