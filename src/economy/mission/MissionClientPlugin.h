/*
 * Extends the public mission plugin with client-side class registration and overridden
 * asynchronous start-up steps.
 */
#pragma once

#include "economy/mission/api/MissionPublicPlugin.h"

namespace game::mission {

class MissionClientPlugin final : public MissionPublicPlugin {
public:
    static void DeclareClasses();
    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::mission
