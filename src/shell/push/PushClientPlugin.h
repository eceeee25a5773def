/*
 * Declares the plugin that brings in the push tables and the push logic.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::push {

class PushClientPlugin final : public FeaturePlugin {
public:
    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::push
