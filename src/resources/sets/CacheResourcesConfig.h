#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

class ResourceCacheSet;

/// Lets a template name the resources to preload with it.
class CacheResourcesConfig final : public Component {
public:
    static void Describe(Class<CacheResourcesConfig>& c);

    void Catch(const Ref<ResourceCacheSet>& catchSet) const;

    List<std::string> cacheNames;
};

} // namespace game
