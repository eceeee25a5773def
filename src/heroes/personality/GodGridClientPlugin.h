#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::personality {

/// Loads the personality tables, as client and server share them.
class GodGridPublicPlugin : public FeaturePlugin {
public:
    Task<> ReadyResources() override;
};

class GodGridPublicClientPlugin : public GodGridPublicPlugin {};

/// Adds personalities: their tables and values, the logic, and the personality window with its tip.
class GodGridClientPlugin final : public Singleton<GodGridClientPlugin, GodGridPublicClientPlugin> {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::personality
