#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::personality {

/// Adds personalities: their tables and values, the logic, and the personality window with its tip.
class GodGridClientPlugin final : public Singleton<GodGridClientPlugin, FeaturePlugin> {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::personality
