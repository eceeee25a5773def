#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::game_wrapper {

class DaDianMgr;

/// The feature that ties the player's profile to all the others: the player's wrapper logic, the analytics reporter,
/// and the windows of the profile, the settings and the GM console. The common windows are not registered here but by
/// RegisterCommonWindows, since start-up needs them before any plugin runs.
class GameWrapperClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;

private:
    void HookLoginMilestones();

    Ref<DaDianMgr> reporter;
};

} // namespace game::game_wrapper
