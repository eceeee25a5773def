/*
 * Decides which loaded assets stay in memory after their users have gone. Init fills the two rule
 * tables and subscribes Retain, which takes a count on a loaded asset that a rule covers and
 * records it in loads. CacheScene first gives back what a new scene can do without, then queues
 * the start entries that are not held. Counts go back through ReleaseWhere.
 */
#include "resources/memory/ResourceCacheMgr.h"

#include "base/File.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/memory/MemoryInfo.h"
#include "resources/sets/ResourceCacheSet.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"

namespace game {

CacheLevel ResourceCacheMgr::ComputeCacheLevel(uint64_t memorySize) {
    const GlobalValues& values = TableMgr::globalValues();
    if (memorySize > values.MaxMemSize)
        return CacheLevel::Momentous;
    return memorySize > values.MidMemSize ? CacheLevel::Normal : CacheLevel::Less;
}

void ResourceCacheMgr::Init() {
    for (CacheItem& item : ResourceCache::Load().Caches) {
        item.path = ResourceCache::TrimPath(item.path);
        (item.isDir ? dirConfigs : configers).Set(item.path, item);
    }
    _ResourceMgr::singleton()->onLoad.Add<&ResourceCacheMgr::Retain>(this);
}

// Replaces an entry already there, and sets level Less and no scene. The path becomes the key as
// given, so it has to be in the form the load entries use.
void ResourceCacheMgr::AddToCatch(const std::string& path, CacheType cacheType) {
    configers.Set(path, {.path = path, .cacheType = cacheType});
}

void ResourceCacheMgr::Retain(const Ref<BaseLoadInfo>& entry) {
    if (entry->hasDestroy() || loads.ContainsKey(entry->path()))
        return;
    // An entry for the asset itself goes before the one for its folder, so a DontCache entry can
    // exempt one file from a cached folder.
    const CacheItem* config = configers.Find(entry->path());
    if (!config)
        config = dirConfigs.Find(Path::Folder(entry->path()));
    if (!config || config->cacheType == CacheType::DontCache)
        return;
    if (!config->cacheScene.empty() && config->cacheScene != currentSceneName.Raise())
        return;
    entry->AddRef();
    loads.Add(entry->path(), {*config, entry});
    if (GameConfig::Current().isOutPutResourceLog)
        MyLog::Log("Cache :{0},{1} ", config->cacheType, config->path);
}

void ResourceCacheMgr::Catch(const Ref<ResourceCacheSet>& catchSet) {
    for (const auto& [path, config] : configers)
        if (config.cacheType == CacheType::StartCache)
            catchSet->Cache(path);
}

void ResourceCacheMgr::CacheScene(const std::string& sceneName, const Ref<ResourceCacheSet>& catchSet) {
    // Comes first, so that a start entry given back here is no longer in loads and is queued again
    // below.
    ReleaseSceneCache(sceneName);
    for (const auto& [path, config] : configers)
        if (config.cacheType == CacheType::StartCache && !loads.ContainsKey(path) &&
            (config.cacheScene.empty() || config.cacheScene == sceneName))
            catchSet->Cache(path);
}

void ResourceCacheMgr::ReleaseSceneCache(const std::string& sceneName) {
    const CacheLevel level = ComputeCacheLevel(MemoryInfo::GetMemorySize());
    ReleaseWhere([&](const CacheItem& config) {
        // At level Normal, an unused Momentous entry without a scene stays, while one of another
        // scene goes, as Normal plus one step reaches Momentous. An entry of the new scene stays
        // at any level.
        if (config.cacheScene.empty())
            return level >= config.cacheLevel;
        // What belongs to another scene goes one level earlier.
        return config.cacheScene != sceneName && ToNumber(level) + 1 >= ToNumber(config.cacheLevel);
    });
}

void ResourceCacheMgr::ReleaseCache(CacheLevel cacheLevel) {
    ReleaseWhere([&](const CacheItem& config) { return config.cacheLevel <= cacheLevel; });
}

void ResourceCacheMgr::ReleaseWhere(const std::function<bool(const CacheItem&)>& selected) {
    for (const Cache& cache : loads.Values()) {
        // A count of 1 is the cache's own; at 2 or more somebody else still uses the asset.
        if (selected(cache.config) && cache.resource->refCount() <= 1) {
            _ResourceMgr::singleton()->UnLoadResource(cache.resource);
            loads.Remove(cache.resource->path());
        }
    }
}

} // namespace game
