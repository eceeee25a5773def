#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::factor {

/// Adds the factor boards: their tables and kinds of item, the logic, the factor tab of the grow-up window and its
/// windows.
class FactorClientPlugin final : public Singleton<FactorClientPlugin, FeaturePlugin> {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::factor
