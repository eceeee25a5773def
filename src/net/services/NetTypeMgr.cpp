#include "net/services/NetTypeMgr.h"

#include "framework/log/MyLog.h"
#include "records/services/AppInfo.h"

namespace game {

namespace {

int AppIdOf(const Ref<IServiceNet>& net) {
    return net->peerAppInfo()->app_id;
}

Ref<ServiceInfo> Ensure(Ref<ServiceInfo>& table) {
    return table ? table : table = New<ServiceInfo>();
}

} // namespace

Ref<IServiceNet> NetTypeMgr::GetApp(int appId) const {
    return appSenders.ContainsKey(appId) || !onFindNonApp ? appSenders.Get(appId) : onFindNonApp(appId);
}

Ref<ServiceInfo> NetTypeMgr::GetOrCreateAppListByServiceConfiger(const std::string& name) {
    return Ensure(configerAppsTable.GetOrAdd(name));
}

Ref<ServiceInfo> NetTypeMgr::GetOrCreateAppListByType(int typeId) {
    return Ensure(netTypeToNets.GetOrAdd(typeId));
}

void NetTypeMgr::RegNet(const Ref<IServiceNet>& net) {
    onAddNet.Raise(net);
    if (appSenders.TryAdd(AppIdOf(net), net))
        onAddApp.Raise(net);
    else
        MyLog::LogWarning("has already reg net app_id:{0};", AppIdOf(net));

    for (const int typeId : net->peerNetTypes())
        RegNetType(typeId, net);
    for (const NullableString& name : net->peerAppInfo()->serviceConfigNames) {
        const Ref<ServiceInfo> table = GetOrCreateAppListByServiceConfiger(name);
        if (table->serviceTable.emplace(AppIdOf(net), net).second)
            table->onAddNet.Raise(net);
    }
}

void NetTypeMgr::UnRegNet(const Ref<IServiceNet>& net) {
    onRemoveNet.Raise(net);
    for (const int typeId : net->peerNetTypes())
        GetOrCreateAppListByType(typeId)->serviceTable.erase(AppIdOf(net));
    for (const NullableString& name : net->peerAppInfo()->serviceConfigNames)
        GetOrCreateAppListByServiceConfiger(name)->serviceTable.erase(AppIdOf(net));
    appSenders.Remove(AppIdOf(net));
}

void NetTypeMgr::RegNetType(int typeId, const Ref<IServiceNet>& net) {
    const Ref<ServiceInfo> table = GetOrCreateAppListByType(typeId);
    if (table->serviceTable.contains(AppIdOf(net)))
        return;
    table->onAddNet.Raise(net);
    table->serviceTable.emplace(AppIdOf(net), net);
}

void NetTypeMgr::UnRegNetType(int typeId, const Ref<IServiceNet>& net) {
    if (const Ref<ServiceInfo> table = netTypeToNets.Get(typeId); table && GetApp(AppIdOf(net)))
        table->serviceTable.erase(AppIdOf(net));
}

} // namespace game
