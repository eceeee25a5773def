#pragma once

#include "heroes/hero/api/IHeroLogic.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::hero {

/// What the server shares: the hero reward rules, the hero tables, the heart table, the hero items and the tuning
/// values.
class HeroPublicPlugin : public Singleton<HeroPublicPlugin, FeaturePlugin>, public IHeroPublicPlugin {
public:
    int GetHeroTemplateQuality(int resID) const override;

    Task<> ReadyResources() override;
};

/// The client's: the hero logic, and the kinds of condition that measure heroes.
class HeroPlugin final : public HeroPublicPlugin {
public:
    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::hero
