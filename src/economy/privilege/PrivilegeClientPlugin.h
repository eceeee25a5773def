/*
 * Adds the client's widgets, localized texts and player logic to what the public plugin loads.
 */
#pragma once

#include "economy/privilege/api/PrivilegePublicPlugin.h"

namespace game::privilege {

class PrivilegeClientPlugin final : public PrivilegePublicPlugin {
public:
    static void DeclareClasses();
    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::privilege
