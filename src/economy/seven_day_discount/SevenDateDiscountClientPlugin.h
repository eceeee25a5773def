/*
 * Declares the discount's plugin, whose overrides prepare its data and register its logic with the
 * client.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::seven_day_discount {

class SevenDateDiscountClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::seven_day_discount
