#pragma once

#include "heroes/weapons/Tables.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::weapon {

/// Queues the weapon and rune tables, files runes with the backpack, and adds the weapon logic and windows.
class WeaponClientPlugin final : public Singleton<WeaponClientPlugin, FeaturePlugin> {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;

    Tables tables;
};

} // namespace game::weapon
