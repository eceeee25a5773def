#include "app/Plugins.h"

#include "base/Log.h"
#include "engine/scene/GameTime.h"
#include "framework/plugin/PluginMgr.h"
#include "shell/plugins/GameMainLogic.h"
#include "shell/plugins/PublicClientPlugin.h"

namespace game {
namespace {

struct Entry {
    int position;
    void (*declareClasses)();
    void (*add)();
};

template <class P>
Entry Plugin(int position) {
    return {position, &P::DeclareClasses, [] { PluginMgr::singleton()->AddPlugin<P>(); }};
}

/// One line for each feature. The positions decide the order of the plugins' steps, as far as their requests leave it
/// open, and with it the order of the player's logics.
List<Entry> GamePlugins() {
    // clang-format off
    List<Entry> plugins{
        Plugin<PublicClientPlugin>(1),
        Plugin<GameMainLogic>(13),
    };
    // clang-format on
    plugins.Sort([](const Entry& a, const Entry& b) { return a.position < b.position; });
    return plugins;
}

} // namespace

void DeclarePluginClasses() {
    for (const Entry& plugin : GamePlugins())
        plugin.declareClasses();
}

void InitPlugin() {
    for (const Entry& plugin : GamePlugins())
        plugin.add();
    console::Info(Format("GAME Plugins:{0}", GameTime::real()));
}

} // namespace game
