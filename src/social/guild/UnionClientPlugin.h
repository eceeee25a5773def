#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::guild {

/// The guilds: their values and five tables, the guild logic, and the windows to find, found, join and run a guild.
class UnionClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::guild
