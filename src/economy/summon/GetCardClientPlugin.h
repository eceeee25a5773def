#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::summon {

/// Queues the summon tables, reads their tuning values and registers the summon logic.
class GetCardClientPlugin final : public FeaturePlugin {
public:
    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::summon
