#pragma once

// Every feature is one plugin. It overrides the steps it needs and is registered with PluginMgr::AddPlugin. Most
// derive from FeaturePlugin, an Object and an IPlugin; the backpack's base from Singleton<P, FeaturePlugin>, which is
// a FeaturePlugin reached as P::singleton() (shortened):
//
//     class BackPackPublicPlugin : public Singleton<BackPackPublicPlugin, FeaturePlugin> {
//     public:
//         Task<> ReadyResources() override;
//         Task<> Start() override;
//     };
//
// One whose steps must come after another's says so, as the rift's does:
//
//     static void RequestPlugin(PluginRequests& requests) { requests.Add<PluginTables>(); }
//
// A step with nothing to wait for ends in `return {};`.

#include "base/Task.h"
#include "framework/time/TimeInfo.h"

namespace game {

class PluginRequests;

class IPlugin {
public:
    virtual ~IPlugin() = default;

    /// The plugins whose steps must come before this one's. A derived plugin inherits these; one that adds its own
    /// calls its base's too.
    static void RequestPlugin(PluginRequests& requests) {}

    /// Queues what the plugin loads, such as its tables. Runs for the last plugin first.
    virtual Task<> ReadyResources() { return {}; }
    /// Makes the plugin's state and registers its parts with the rest of the client.
    virtual Task<> Create() { return {}; }
    virtual Task<> Start() { return {}; }
    /// Every frame once all plugins have started.
    virtual void Update(const FrameTimer& ft) {}
    // These two run for the last plugin first.
    virtual Task<> Exit(bool isDump) { return {}; }
    virtual Task<> Destroy() { return {}; }
};

/// A plugin class, or a base class or interface by which one is requested.
struct PluginType {
    template <class T>
    static PluginType Of() {
        PluginType type{&typeid(T)};
        if constexpr (std::is_base_of_v<IPlugin, T>) {
            type.request = &T::RequestPlugin;
            if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
                type.create = []() -> Ref<IPlugin> { return New<T>(); };
        }
        return type;
    }

    const std::type_info* info;
    void (*request)(PluginRequests&) = &IPlugin::RequestPlugin;
    /// Null when the class cannot be a plugin by itself.
    Ref<IPlugin> (*create)() = nullptr;
};

class PluginRequests {
public:
    /// Satisfied by the registered plugin that is a T. When there is none, T itself becomes a plugin.
    template <class T>
    void Add() {
        requestTypes.Add(PluginType::Of<T>());
    }

    List<PluginType> requestTypes;
};

} // namespace game
