/*
 * Declares the plugin through which the client sets up the growth fund's classes, data and logic.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::growth_fund {

class GrowFundClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::growth_fund
