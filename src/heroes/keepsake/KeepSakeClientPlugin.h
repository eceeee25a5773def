#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::keepsake {

/// Adds keepsakes: their tables and values, the logic, the collection and the exchange.
class KeepSakeClientPlugin final : public Singleton<KeepSakeClientPlugin, FeaturePlugin> {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::keepsake
