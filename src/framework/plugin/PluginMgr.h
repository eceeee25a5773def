#pragma once

// Makes one instance of each registered plugin, orders them so that each comes after those it requests, and runs their
// steps. Start-up is: AddPlugin for each, MakeAllPlugins, then await ReadyResources, Create and Start.
//
// A failing step is always logged. In Create and Start it also fails the pass; in Update it ends the frame's pass and
// marks the framework root as exiting; elsewhere the next plugin follows. Main thread only.

#include "base/Dict.h"
#include "base/Event.h"
#include "framework/Singleton.h"
#include "framework/plugin/IPlugin.h"

#include <typeindex>

namespace game {

class PluginMgrBase : public Object {
public:
    template <class T>
    void AddPlugin() {
        static_assert(std::is_base_of_v<IPlugin, T> && std::is_base_of_v<Object, T>);
        _tempPlugins.Add(PluginType::Of<T>());
    }

    /// Throws when plugins request each other in a circle.
    void MakeAllPlugins();
    bool hasInit() const { return ordered; }
    const List<Ref<IPlugin>>& plugins() const { return _plugins; }

    /// The first plugin that is a T, or null.
    template <class T>
    Ref<T> GetPlugin() {
        return As<T>(FindPlugin(typeid(T), &Is<T, IPlugin>));
    }

    // These three stop at the next plugin once the framework root will exit.
    Task<> ReadyResources();
    Task<> Create();
    Task<> Start();

    void Update(const FrameTimer& ft);
    Task<> Exit(bool isDump);
    Task<> Destroy();

    Event<> onCreatePlugins;
    Event<> onProCreate;
    Event<> onCreate;
    Event<> onProStart;
    Event<> onStart;
    Event<bool> onProExit;
    Event<bool> onExit;
    Event<> onDestroy;

private:
    struct Step;

    /// False when the pass was cut short by the root's exit.
    Task<bool> RunInOrder(Step step);
    List<Ref<IPlugin>> Reversed() const;
    Ref<IPlugin> FindPlugin(std::type_index type, bool (*matches)(const Ref<IPlugin>&));

    List<PluginType> _tempPlugins;
    List<Ref<IPlugin>> _plugins;
    Dict<std::type_index, Ref<IPlugin>> typeTable;
    bool ordered = false;
    bool canUpdate = false;
};

class PluginMgr : public ReplaceableSingleton<PluginMgr, PluginMgrBase> {};

} // namespace game
