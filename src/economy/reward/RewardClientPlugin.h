/*
 * Extends the shared reward plugin with the client's classes, display table, logic and windows.
 */
#pragma once

#include "economy/reward/api/RewardPublicPlugin.h"

namespace game::reward {

class RewardClientPlugin final : public RewardPublicPlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::reward
