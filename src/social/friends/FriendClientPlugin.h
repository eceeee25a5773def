/*
 * Declares the friends feature's plugin, whose steps register classes, load values and create
 * templates.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::friends {

class FriendClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::friends
