/*
 * Declares the plugin that brings the arena's classes, tables, logic and windows into the client.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::arena {

class ArenaClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::arena
