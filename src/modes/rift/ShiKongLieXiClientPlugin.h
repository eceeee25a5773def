#pragma once

// The rift's plugins: the tables, and the client's, which registers the logic and the three windows and reads the
// values once the tables have run.

#include "shell/plugins/FeaturePlugin.h"

namespace game::rift {

struct Map_Table;
struct Map_S_Table;
struct fracture_Table;
struct income_Table;
struct LieXiEffect_Table;

class PluginTables final : public Singleton<PluginTables, FeaturePlugin> {
public:
    static void DeclareClasses() {}

    Task<> ReadyResources() override;

    Ref<Map_Table> maps;
    Ref<Map_S_Table> mapSs;
    Ref<fracture_Table> fracture;
    Ref<income_Table> income;
    Ref<LieXiEffect_Table> liexiEffect;
};

class ShiKongLieXiClientPlugin final : public Singleton<ShiKongLieXiClientPlugin, FeaturePlugin> {
public:
    static void DeclareClasses();
    static void RequestPlugin(PluginRequests& requests) { requests.Add<PluginTables>(); }

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::rift
