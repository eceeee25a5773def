/*
 * Extends the public item plugin with the client's classes, logic and windows.
 */
#pragma once

#include "economy/backpack/api/BackPackPublicPlugin.h"

namespace game::backpack {

class BackPackClientPlugin final : public BackPackPublicPlugin {
public:
    static void DeclareClasses();
    Task<> Create() override;
};

} // namespace game::backpack
