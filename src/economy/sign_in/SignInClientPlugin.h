/*
 * Declares the plugin that hooks the sign-in's widgets, tables and logic into the client.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::sign_in {

class SignInClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::sign_in
