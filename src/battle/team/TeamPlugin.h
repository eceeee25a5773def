/*
 * Declares the team feature's plugin: static class registration and two overridden tasks.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::team {

class TeamPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::team
