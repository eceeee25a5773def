/*
 * Declares the plugin that brings the consume rebate's classes, tables and logic into the shell.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::consume_rebate {

class ConumeRewardClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::consume_rebate
