#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::game_wrapper {

/// The feature that ties the player's profile to all the others. The common windows are not registered here but by
/// RegisterCommonWindows, since start-up needs them before any plugin runs.
class GameWrapperClientPlugin final : public FeaturePlugin {
public:
    Task<> ReadyResources() override;
};

} // namespace game::game_wrapper
