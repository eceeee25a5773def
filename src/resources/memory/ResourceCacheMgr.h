#pragma once

#include "base/Dict.h"
#include "base/Event.h"
#include "framework/Singleton.h"
#include "resources/memory/ResourceCache.h"

namespace game {

class BaseLoadInfo;
class ResourceCacheSet;

/// Holds one count on each configured asset that gets loaded, and gives them back by level when memory is tight or the
/// player leaves the scene they belong to. It never takes an asset from an owner.
class ResourceCacheMgr final : public Singleton<ResourceCacheMgr> {
public:
    static CacheLevel ComputeCacheLevel(uint64_t memorySize);

    void Init();
    void AddToCatch(const std::string& path, CacheType cacheType);

    /// For the scene manager's one-time hook: preloads every start entry, whatever its scene.
    void Catch(const Ref<ResourceCacheSet>& catchSet);
    /// At every scene load: releases what the new scene does not need, and preloads what it does.
    void CacheScene(const std::string& sceneName, const Ref<ResourceCacheSet>& catchSet);
    void ReleaseSceneCache(const std::string& sceneName);
    void ReleaseCache(CacheLevel cacheLevel);

    /// Filled by the scene manager.
    Event<std::string()> currentSceneName;

private:
    struct Cache {
        CacheItem config;
        Ref<BaseLoadInfo> resource;
    };

    void Retain(const Ref<BaseLoadInfo>& entry);
    void ReleaseWhere(const std::function<bool(const CacheItem&)>& selected);

    Dict<std::string, CacheItem> configers;
    Dict<std::string, CacheItem> dirConfigs;
    Dict<std::string, Cache> loads;
};

} // namespace game
