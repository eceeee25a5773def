/*
 * Declares the plugin through which the ranking's classes, table, values, logic and window are
 * registered.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::power_ranking {

class BattleValueRankingClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::power_ranking
