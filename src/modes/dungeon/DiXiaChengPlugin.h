/*
 * Declares the dungeon's plugin, with a static class list and two overridden start-up steps.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::dungeon {

class DiXiaChengPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::dungeon
