/*
 * Plugin that brings in the pop-up gift's classes, tables, window and player logic.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::popup_gift {

class EjectGiftClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::popup_gift
