/*
 * Declares the plugin that brings the drop tables and DropLogic in.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::drop {

class DropClientPlugin final : public FeaturePlugin {
public:
    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::drop
