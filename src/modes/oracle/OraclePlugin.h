#pragma once

// The board's plugins: the shared one registers the reward kind of board items and queues the tables, and the client
// one adds the rest. The shell adds only OracleClientPlugin, which is the instance of both.

#include "shell/plugins/FeaturePlugin.h"

namespace game::oracle {

class OraclePublicPlugin : public Singleton<OraclePublicPlugin, FeaturePlugin> {
public:
    Task<> ReadyResources() override;
};

class OracleClientPlugin final : public OraclePublicPlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::oracle
