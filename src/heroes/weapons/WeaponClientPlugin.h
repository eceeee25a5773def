#pragma once

#include "heroes/weapons/WeaponPublicPlugin.h"

namespace game::weapon {

/// Adds the weapon logic and the weapon and rune windows to the shared steps.
class WeaponClientPlugin final : public WeaponPublicPlugin {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::weapon
