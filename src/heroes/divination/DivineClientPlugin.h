#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::divination {

/// Adds the draw logic and the draw window.
class DivineClientPlugin final : public Singleton<DivineClientPlugin, FeaturePlugin> {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::divination
