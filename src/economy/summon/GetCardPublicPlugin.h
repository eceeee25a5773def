#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::summon {

/// What server and client share of summoning: the tuning values and the tables.
class GetCardPublicPlugin : public FeaturePlugin {
public:
    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::summon
