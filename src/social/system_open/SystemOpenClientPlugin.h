/*
 * Declares the plugin that prepares the classes, tables and logic of system_open.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::system_open {

class SystemOpenClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::system_open
