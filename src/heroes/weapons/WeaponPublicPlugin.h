#pragma once

#include "heroes/weapons/Tables.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::weapon {

/// What the weapon feature shares with the server: it queues the weapon and rune tables, reads the tuning values and
/// files runes with the backpack. Only the client's plugin, which derives from it, is registered.
class WeaponPublicPlugin : public Singleton<WeaponPublicPlugin, FeaturePlugin> {
public:
    Task<> ReadyResources() override;
    Task<> Create() override;

    Tables tables;
};

} // namespace game::weapon
