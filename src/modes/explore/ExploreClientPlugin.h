#pragma once

// The exploration's plugins: the shared one queues the tables and reads the value, the client one registers the
// logic and the two windows. The shell adds only ExploreClientPlugin.

#include "shell/plugins/FeaturePlugin.h"

namespace game::explore {

class ExplorePublicPlugin : public Singleton<ExplorePublicPlugin, FeaturePlugin> {
public:
    Task<> ReadyResources() override;
};

class ExplorePublicClientPlugin : public ExplorePublicPlugin {};

class ExploreClientPlugin final : public ExplorePublicClientPlugin {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::explore
