#pragma once

// The risk missions' plugins: the shared one queues the missions, the client one their titles and the logic. The shell
// adds only RiskMissionClientPlugin.

#include "shell/plugins/FeaturePlugin.h"

namespace game::risk_mission {

class RiskMissionPublicPlugin : public Singleton<RiskMissionPublicPlugin, FeaturePlugin> {
public:
    Task<> ReadyResources() override;
};

class RiskMissionPublicClientPlugin : public RiskMissionPublicPlugin {};

class RiskMissionClientPlugin final : public RiskMissionPublicClientPlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::risk_mission
