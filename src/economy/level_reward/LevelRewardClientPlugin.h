/*
 * Declares the plugin through which the level gifts bring in classes, tables and logic.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::level_reward {

class LevelRewardClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::level_reward
