#pragma once

// The wheel war's plugin, in three layers: the shared one reads the values and queues the tables, the client data
// holds the special heroes that the server pushes, and the client one registers the logic and the windows. The shell
// adds only WheelWarClientPlugin, and that one object is the instance of all three.

#include "base/List.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::wheel_war {

class WheelWarPublicPlugin : public Singleton<WheelWarPublicPlugin, FeaturePlugin> {
public:
    Task<> Create() override { co_return; }
    Task<> Destroy() override { co_return; }
    Task<> Exit(bool isDump) override { co_return; }
    Task<> ReadyResources() override;
    Task<> Start() override { co_return; }
    void Update(const FrameTimer& ft) override {}
};

class WheelWarPublicClientPlugin : public WheelWarPublicPlugin {
public:
    /// The same object as WheelWarPublicPlugin's, when it is this kind.
    static Ref<WheelWarPublicClientPlugin> singleton() { return As<WheelWarPublicClientPlugin>(Base()); }

    /// The special heroes of the period, by template; empty until the server names them.
    List<int> heroSpList;

private:
    static Ref<WheelWarPublicPlugin> Base() { return WheelWarPublicPlugin::singleton(); }
};

class WheelWarClientPlugin final : public WheelWarPublicClientPlugin {
public:
    static Ref<WheelWarClientPlugin> singleton() {
        return As<WheelWarClientPlugin>(WheelWarPublicClientPlugin::singleton());
    }
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::wheel_war
