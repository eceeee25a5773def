#pragma once

// The base of a feature's plugin. It overrides the steps of IPlugin that it needs, and takes one line in
// app/Plugins.cpp. The backpack's, shortened; it loads its tables in its base, BackPackPublicPlugin, since other
// features register their kinds of item there:
//
//     void BackPackClientPlugin::DeclareClasses() {
//         RegisterClasses<BackPackUI, BackPackItem, BackPackData, SortFilterData, FilterData>();
//     }
//
//     Task<> BackPackPublicPlugin::ReadyResources() {
//         WillLoadPublic<itemTable>("item");
//         WillLoadLocalized<item_s_Table>("item_s", true);
//         Values::Init();
//         return {};
//     }
//
//     Task<> BackPackClientPlugin::Create() {
//         RegTemplate<BackPackClientLogic>(BackPackLogicId);
//         RegUI<Window, BackPackWindowData>(UIConfig(BackPackUIName, "UI/BackPack/BackPackUI").MakeFullScreen());
//         return {};
//     }
//
// One that is also reached as `P::singleton()` derives from `Singleton<P, FeaturePlugin>`, as BackPackPublicPlugin
// does.

#include "base/Class.h"
#include "framework/plugin/IPlugin.h"
#include "shell/player/PlayerTemplateClientMgr.h"
#include "tables/TableMgr.h"
#include "ui/windows/UIMgr.h"

#include <string>

namespace game {

class FeaturePlugin : public Object, public IPlugin {
public:
    /// Makes the feature's components known to templates. It runs before anything is started, and also without a game.
    static void DeclareClasses() {}

protected:
    // For ReadyResources: a table of the common folder, or of the language's.

    template <class T>
    static Ref<T> WillLoadPublic(const std::string& file, bool needReplaceEnter = false, bool replaceLanguage = false) {
        return TableMgr::singleton()->WillLoadPublic<T>(file, needReplaceEnter, replaceLanguage);
    }

    template <class T>
    static Ref<T> WillLoadLocalized(const std::string& file, bool needReplaceEnter = false,
                                    bool replaceLanguage = false) {
        return TableMgr::singleton()->WillLoadLocalized<T>(file, needReplaceEnter, replaceLanguage);
    }

    // For Create.

    /// Every player gets a `Logic`, with the block that the server saved under `guid`.
    template <class Logic>
    static void RegTemplate(Guid guid) {
        PlayerTemplateClientMgr::singleton()->RegTemplate<Logic>(guid);
    }

    template <class WindowType = Window, class DataType = WindowData>
    static void RegUI(const UIConfig& config) {
        UIMgr::singleton()->RegUI<WindowType, DataType>(config);
    }
};

} // namespace game
