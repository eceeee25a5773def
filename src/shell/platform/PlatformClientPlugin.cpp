#include "shell/platform/PlatformClientPlugin.h"

#include "base/Class.h"
#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"
#include "shell/platform/analytics/AnalyticsTrackBehavior.h"
#include "shell/platform/device/ListenAnyInput.h"
#include "shell/platform/native/SDKCallBack.h"
#include "shell/platform/notifications/NotifiSDKBehaviour.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"

namespace game {

namespace {

/// A service of the engine, so that the answers hold through a relogin.
struct ChannelSwitches final : Object {
    Dict<int, Dict<PlatformLogicEnum, Ref<PlatformLogic>>> logicDic;
};

} // namespace

void PlatformClientPlugin::DeclareClasses() {
    RegisterClasses<AnalyticsTrackBehavior, ListenAnyInput, NotifiSDKBehaviour, SDKCallBack>();
}

Task<> PlatformClientPlugin::ReadyResources() {
    for (const Ref<Platform_TableItem>& row : TableMgr::singleton()->platform->items())
        SetLogic(*row);
    co_return;
}

void PlatformClientPlugin::SetLogic(const Platform_TableItem& plat) {
    if (plat.logic.empty())
        return;
    auto& switches = Engine::Service<ChannelSwitches>().logicDic.GetOrAdd(plat.id);
    for (const int id : CommonUtils::SplitArrayInt(plat.logic))
        if (const Ref<PlatformLogic> logic = TableMgr::singleton()->platform_logic->GetLoigcById(id))
            switches.TryAdd(logic->logicType, logic);
}

Ref<PlatformLogic> PlatformClientPlugin::GetLogic(int platid, PlatformLogicEnum target) {
    const auto* switches = Engine::Service<ChannelSwitches>().logicDic.Find(platid);
    return switches ? switches->Get(target) : nullptr;
}

int PlatformClientPlugin::GetPlatShopResID(int channelId) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<Platform_TableItem> row = tables->platform->GetItemByID(channelId);
    if (!row) {
        MyLog::LogError("PlatformPublicPlugin Platform {0} is null", channelId);
        return 0;
    }
    const Ref<Platform_feature_TableItem> feature = tables->platform_feature->GetItemByID(row->featureId);
    if (!feature) {
        MyLog::LogError("PlatformPublicPlugin platform_feature {0} is null", row->featureId);
        return 0;
    }
    return feature->shopResId;
}

} // namespace game
