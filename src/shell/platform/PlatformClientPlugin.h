#pragma once

#include "framework/Singleton.h"
#include "shell/platform/PlatformTemplateMgr.h"
#include "shell/plugins/FeaturePlugin.h"
#include "tables/rows/platform/Platform_Logic_Table.h"

namespace game {

/// Knows which small behaviours each channel switches on. Also the base of every channel module's plugin.
///
/// The switches are gathered in ReadyResources and kept for the whole process; a channel's first one of a kind wins.
class PlatformClientPlugin : public ReplaceableSingleton<PlatformClientPlugin, FeaturePlugin> {
public:
    static void DeclareClasses();
    Task<> ReadyResources() override;

    /// Null when the channel has no such switch.
    static Ref<PlatformLogic> GetLogic(int platid, PlatformLogicEnum target);
    static bool HasLogic(int platid, PlatformLogicEnum target) { return static_cast<bool>(GetLogic(platid, target)); }
    /// Sets `logic` to GetLogic's answer (null when there is none) and says whether there is one.
    static bool TryGetLogic(int platid, PlatformLogicEnum target, Ref<PlatformLogic>& logic) {
        logic = GetLogic(platid, target);
        return static_cast<bool>(logic);
    }
    /// 0, after an error line, when a row is missing.
    static int GetPlatShopResID(int channelId);
    static int GetZone(int /*platid*/) { return 0; }

protected:
    /// For a channel module's constructor.
    template <class Login, class Pay, class Sdk>
    static void RegChannel(PlatformType type) {
        const int number = static_cast<int>(type);
        PlatformTemplateMgr::singleton()->RegTemplate(number,
                                                      {.type = number,
                                                       .loginType = []() -> Ref<PlatformLogin> { return New<Login>(); },
                                                       .payType = []() -> Ref<PlatformPay> { return New<Pay>(); },
                                                       .platType = []() -> Ref<PlatformSDK> { return New<Sdk>(); }});
    }

private:
    static void SetLogic(const Platform_TableItem& plat);
};

} // namespace game
