/*
 * Takes the plugins through their life from creation to destruction. MakeAllPlugins stores them in
 * the order found by DependHelp; Create, Start and Update follow that order, while ReadyResources,
 * Exit and Destroy walk a reversed copy. Create and Start share RunInOrder, which also warns about
 * slow steps. A completed Start opens the gate for Update, and Exit closes it.
 */
#include "framework/plugin/PluginMgr.h"

#include "framework/DozivApp.h"
#include "framework/log/MyLog.h"
#include "framework/plugin/DependHelp.h"
#include "framework/time/TimeMgr.h"

namespace game {

namespace {

/// Seconds between the warnings about a step that has not finished.
constexpr int c_timeOut = 30;

std::string NameOf(const Ref<IPlugin>& plugin) {
    // typeid on a polymorphic reference gives the dynamic class, so logs name the actual plugin
    // and not IPlugin.
    const IPlugin& instance = *plugin;
    return FullTypeName(typeid(instance));
}

bool RootWillExit() {
    const Ref<DozivApp> root = DozivApp::singleton();
    // Without a root the answer is false, so the passes go on.
    return root && root->willExit();
}

} // namespace

struct PluginMgrBase::Step {
    Task<> (IPlugin::*run)();
    const char* timeOutFormat;
    const char* errorFormat;
};

void PluginMgrBase::MakeAllPlugins() {
    _plugins = DependHelp(_tempPlugins).MakePlugins();
    // Set before the event, so lookups made by its handlers are already cached.
    ordered = true;
    onCreatePlugins.Raise();
}

Ref<IPlugin> PluginMgrBase::FindPlugin(std::type_index type, bool (*matches)(const Ref<IPlugin>&)) {
    if (const Ref<IPlugin>* known = typeTable.Find(type))
        return *known;
    const Ref<IPlugin> plugin = _plugins.Find(matches);
    // Before the plugins are made the list is empty, and a cached null would hide the plugin
    // later. Afterwards a miss is cached too.
    if (ordered)
        typeTable.Add(type, plugin);
    return plugin;
}

List<Ref<IPlugin>> PluginMgrBase::Reversed() const {
    List<Ref<IPlugin>> reversed = _plugins;
    reversed.Reverse();
    return reversed;
}

Task<> PluginMgrBase::ReadyResources() {
    // The range's temporary list is kept in the coroutine frame, so it outlives each await in the
    // loop.
    for (const Ref<IPlugin>& plugin : Reversed()) {
        if (RootWillExit())
            break;
        try {
            co_await plugin->ReadyResources();
        } catch (const std::exception& error) {
            MyLog::LogError("plugin:{0} ReadyResources error:{1}", NameOf(plugin), error);
        }
    }
}

Task<bool> PluginMgrBase::RunInOrder(Step step) {
    for (const Ref<IPlugin>& plugin : _plugins) {
        if (RootWillExit())
            co_return false;
        try {
            // The step is started once; the loop below only waits for this same task again. A step
            // that takes 70 seconds gives two warnings, after about 30 and 60 seconds, and is
            // never cancelled.
            const Task<> task = (*plugin.*step.run)();
            for (;;) {
                const Task<bool> finished = TimeMgr::singleton()->WaitAsync(task, c_timeOut);
                if (co_await finished)
                    break;
                MyLog::LogWarning(step.timeOutFormat, NameOf(plugin), c_timeOut);
            }
            // Brings a failure held by the finished task to the catch below.
            task.Result();
        } catch (const std::exception& error) {
            MyLog::LogError(step.errorFormat, NameOf(plugin), error);
            throw;
        }
    }
    co_return true;
}

Task<> PluginMgrBase::Create() {
    onProCreate.Raise();
    if (co_await RunInOrder({&IPlugin::Create, "plugin {0}.Create time out :{1}", "plugin:{0} create error:{1}"}))
        onCreate.Raise();
}

Task<> PluginMgrBase::Start() {
    onProStart.Raise();
    if (co_await RunInOrder({&IPlugin::Start, "plugin {0}.Start time out :{1}", "plugin:{0} start error:{1}"})) {
        onStart.Raise();
        // Set last, so no plugin is updated before the onStart handlers have run. A failed or
        // shortened pass leaves it false.
        canUpdate = true;
    }
}

void PluginMgrBase::Update(const FrameTimer& ft) {
    if (!canUpdate)
        return;
    for (const Ref<IPlugin>& plugin : _plugins) {
        try {
            plugin->Update(ft);
        } catch (const std::exception& error) {
            MyLog::LogError("plugin:{0} Update error:{1}", NameOf(plugin), error);
            DozivApp::singleton()->NotifyExit();
            return;
        }
    }
}

Task<> PluginMgrBase::Exit(bool isDump) {
    // Cleared before the first await, so frames that run during the exit no longer update plugins.
    canUpdate = false;
    MyLog::Log("start exit{0}", isDump);
    onProExit.Raise(isDump);
    // Does not ask RootWillExit, as the start-up passes do, so plugins whose Start never ran get
    // Exit as well.
    for (const Ref<IPlugin>& plugin : Reversed()) {
        try {
            co_await plugin->Exit(isDump);
        } catch (const std::exception& error) {
            MyLog::LogError("plugin:{0} Exit({1}) error:{2}", NameOf(plugin), isDump, error);
        }
    }
    onExit.Raise(isDump);
    MyLog::Log("end exit{0}", isDump);
}

Task<> PluginMgrBase::Destroy() {
    onDestroy.Raise();
    MyLog::Log("start Destroy");
    for (const Ref<IPlugin>& plugin : Reversed()) {
        try {
            co_await plugin->Destroy();
        } catch (const std::exception& error) {
            MyLog::LogError("plugin:{0} Destroy error:{1}", NameOf(plugin), error);
        }
    }
    MyLog::Log("end Destroy");
}

} // namespace game
