#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::grow_up {

/// The grow-up window of a hero, its tabs and its pop-ups.
class GrowUpPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::grow_up
