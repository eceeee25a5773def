#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::activity {

/// The activities: their table, their logic and their three windows.
class ActivityClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::activity
