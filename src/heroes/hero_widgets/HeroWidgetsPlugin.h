#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::hero_widgets {

/// The widgets that show heroes, and their factories for the hero logic.
class HeroWidgetsPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::hero_widgets
