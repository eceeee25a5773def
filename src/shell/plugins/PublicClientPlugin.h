#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game {

/// Lets the server show a tip, set the count of a red point, or track an event, whatever the feature.
class PublicClientPlugin final : public FeaturePlugin {
public:
    Task<> Create() override;
};

} // namespace game
