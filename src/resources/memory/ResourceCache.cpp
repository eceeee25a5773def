/*
 * Reads and writes the list of assets to keep loaded, as JSON. Without a usable file, Load falls
 * back to Default, which names a single start entry. Load leaves the paths as they were written;
 * whoever uses them as keys passes them through TrimPath first.
 */
#include "resources/memory/ResourceCache.h"

#include "base/File.h"
#include "base/Json.h"
#include "base/Text.h"
#include "framework/files/FileSystem.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"

namespace game {

void CacheItem::Describe(Class<CacheItem>& c) {
    c.Field<&CacheItem::path>();
    c.Field<&CacheItem::isDir>();
    c.Field<&CacheItem::cacheType>();
    c.Field<&CacheItem::cacheLevel>();
    c.Field<&CacheItem::cacheScene>();
}

void ResourceCache::Describe(Class<ResourceCache>& c) {
    c.Field<&ResourceCache::Caches>();
}

ResourceCache ResourceCache::Load() {
    try {
        const std::string text = FileSystem::singleton()->LoadTxt(ResourceCacheFileName);
        // A file with nothing but white space is treated like a missing one and does not reach the
        // parser.
        if (!IsBlank(text))
            return FromJson<ResourceCache>(text);
        MyLog::Log(std::string("ResourceCache.Load not find file:") + ResourceCacheFileName);
    } catch (const Error& error) {
        MyLog::Log("ResourceCache.Load error:{0}", error);
    }
    return Default();
}

ResourceCache ResourceCache::Default() {
    return {.Caches = {{.path = "ui/common/connecting", .cacheType = CacheType::StartCache}}};
}

void ResourceCache::Save(const ResourceCache& cache) {
    File::WriteText(_ResourceMgr::engineResourcesPath() + ResourceCacheFileName, ToJson(cache));
}

// Cuts nothing off: it gives the form used for keys, so "UI\Icons\A" becomes "ui/icons/a".
std::string ResourceCache::TrimPath(std::string_view path) {
    return Replace(ToLower(path), "\\", "/");
}

} // namespace game
