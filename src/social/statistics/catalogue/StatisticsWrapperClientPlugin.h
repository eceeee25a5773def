/*
 * Declares the plugin whose Create step registers the condition catalogue.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::statistics {

class StatisticsWrapperClientPlugin final : public FeaturePlugin {
public:
    Task<> Create() override;
};

} // namespace game::statistics
