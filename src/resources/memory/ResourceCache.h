#pragma once

#include "base/Enum.h"
#include "base/List.h"
#include "base/Object.h"

namespace game {

/// StartCache is preloaded with every scene; FirstLoadCache is kept once something has loaded it.
GAME_ENUM(CacheType, DontCache, StartCache, FirstLoadCache);
/// How tight memory is, and so also how tight it has to be before an asset of that level is given up.
GAME_ENUM(CacheLevel, Less, Normal, Momentous, Global);

struct CacheItem {
    static void Describe(Class<CacheItem>& c);

    std::string path;
    bool isDir = false; // applies to every asset directly inside `path`
    CacheType cacheType = CacheType::DontCache;
    CacheLevel cacheLevel = CacheLevel::Less;
    std::string cacheScene; // if set, applies only in that scene
};

/// The file that lists the assets to keep loaded after their last owner has let go.
struct ResourceCache {
    static constexpr const char* ResourceCacheFileName = "Cache/CacheConfig.txt";

    static void Describe(Class<ResourceCache>& c);

    /// Logs and gives the default when the file is missing or wrong.
    static ResourceCache Load();
    static ResourceCache Default();
    static void Save(const ResourceCache& cache);
    static std::string TrimPath(std::string_view path);

    List<CacheItem> Caches;
};

} // namespace game
