#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::map {

/// Makes the map's widgets known to the templates that name them.
class MapPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();
};

} // namespace game::map
