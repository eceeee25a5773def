#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::hero {

/// What the server shares: the hero reward rules, the hero tables, the heart table, the hero items and the tuning
/// values.
class HeroPublicPlugin : public Singleton<HeroPublicPlugin, FeaturePlugin> {
public:
    /// The starting quality of a template; 3, after an error line, for an unknown one.
    static int GetHeroTemplateQuality(int resID);

    Task<> ReadyResources() override;
    Task<> Create() override;
};

/// The client's: the hero logic, and the kinds of condition that measure heroes.
class HeroPlugin final : public HeroPublicPlugin {
public:
    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::hero
