/*
 * Declares the plugin whose three methods bring the pay shop into the client.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::pay_shop {

class PayShopClientPlugin final : public Object, public IPlugin {
public:
    static void DeclareClasses();
    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::pay_shop
