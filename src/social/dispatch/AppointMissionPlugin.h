#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::dispatch {

/// The dispatch missions: their six tables and values, the logic, and the list and tip windows.
class AppointMissionPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::dispatch
