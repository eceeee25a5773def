#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::hero_list {

/// The hero collection window.
class HeroListPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::hero_list
