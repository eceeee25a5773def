/*
 * Declares the plugin that brings in the goods source logic, its table and widgets.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::goods_source {

class GoodsSourceClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::goods_source
