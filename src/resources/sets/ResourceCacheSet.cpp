/*
 * Gathers paths to preload, loads them together through the resource set and reports the progress.
 * The Cache and CatchAudio calls come first, then StartCatchAsync, which starts the loads and
 * waits frame by frame. ClearCatch gives the records back but keeps the gathered paths.
 */
#include "resources/sets/ResourceCacheSet.h"

#include "resources/_ResourceMgr.h"
#include "resources/audio/SoundRows.h"

namespace game {

void ResourceCacheSet::Cache(const std::string& path, bool /*wait*/) {
    if (path.empty())
        return;
    if (_ResourceMgr::singleton()->FindResourceInCache(path))
        resourceSet->AddResource(path);
    mCatchs.Add(path);
}

void ResourceCacheSet::Cache(const std::string& path, LoadResourceFun onLoad) {
    if (!path.empty())
        mDelegateCatchs.TryAdd(path, std::move(onLoad));
}

void ResourceCacheSet::CatchAudio(int id) {
    if (const Ref<SoundItem> row = id < 0 ? nullptr : FindSound(id))
        Cache(row->sound);
}

void ResourceCacheSet::StartLoads() {
    const auto start = [this](const std::string& path, const LoadResourceFun& onLoad) {
        if (mLoadedRes.ContainsKey(path))
            return;
        const auto onLoadEnd = [onLoad](const auto& loaded) { Invoke(onLoad, loaded->resObject()); };
        if (const auto record = resourceSet->AddResourceAsync(path, onLoadEnd))
            mLoadedRes.Add(path, record);
    };
    // Paths with a callback go first: a path that already has a record is skipped, so one in both
    // lists would otherwise lose its callback.
    for (const auto& [path, onLoad] : mDelegateCatchs)
        start(path, onLoad);
    for (const std::string& path : mCatchs)
        start(path, nullptr);
}

Routine ResourceCacheSet::StartCatchAsync(Action<float> progress) {
    StartLoads();
    while (true) {
        int done = 0;
        // Whatever is no longer loading counts as done, with or without an asset. With 3 of 4 done
        // the progress is 0.75; with nothing to load, the loop ends before the division by the
        // count.
        for (const auto& [path, record] : mLoadedRes)
            done += record->internalLoadInfo()->loadState() != LoadState::Loding;
        if (done == mLoadedRes.Count())
            break;
        Invoke(progress, static_cast<float>(done) / static_cast<float>(mLoadedRes.Count()));
        co_await EndOfFrame();
    }
    Invoke(progress, 1.0f);
}

void ResourceCacheSet::ClearCatch() {
    for (const auto& [path, record] : std::exchange(mLoadedRes, {}))
        resourceSet->DeleteResource(record);
}

} // namespace game
