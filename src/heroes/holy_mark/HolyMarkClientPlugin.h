#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::holy_mark {

class Tables;

/// What the server shares: the tables and the tuning values.
class HolyMarkPublicPlugin : public Singleton<HolyMarkPublicPlugin, FeaturePlugin> {
public:
    Task<> ReadyResources() override;
    Task<> Create() override;

private:
    Ref<Tables> tables;
};

/// Adds the player's holy mark logic and the holy mark windows.
class HolyMarkClientPlugin final : public HolyMarkPublicPlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::holy_mark
