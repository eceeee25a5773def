#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::grow_up {

/// The attributes, breakthrough and awakening tabs of the grow-up window, their pop-ups and "AttributeUpUI".
class GrowUpTabsPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::grow_up
