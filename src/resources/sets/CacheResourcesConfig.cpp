/*
 * Passes the names that a template lists on to a ResourceCacheSet, which gathers them for its
 * StartLoads; empty names are skipped.
 */
#include "resources/sets/CacheResourcesConfig.h"

#include "base/Class.h"
#include "resources/sets/ResourceCacheSet.h"

namespace game {

void CacheResourcesConfig::Describe(Class<CacheResourcesConfig>& c) {
    c.Base<Component>();
    c.Field<&CacheResourcesConfig::cacheNames>();
}

void CacheResourcesConfig::Catch(const Ref<ResourceCacheSet>& catchSet) const {
    for (const std::string& name : cacheNames)
        if (!name.empty())
            catchSet->Cache(name, false);
}

} // namespace game
