/*
 * Declares the plugin that registers the main line's classes, tables, logic and windows.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::main_line {

class MainLinePlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::main_line
