#include "net/services/AppNetMgr.h"

namespace game {

Ref<AppGroup> AppNetMgr::GetOrCreateGroup(int groupId) {
    Ref<AppGroup>& group = groups.GetOrAdd(groupId);
    return group ? group : group = New<AppGroup>(groupId);
}

void AppNetMgr::RegNet(const Ref<IServiceNet>& net) {
    NetTypeMgr::RegNet(net);
    if (const Ref<AppGroup> group = net->appGroup())
        group->RegNet(net);
}

void AppNetMgr::UnRegNet(const Ref<IServiceNet>& net) {
    NetTypeMgr::UnRegNet(net);
    if (const Ref<AppGroup> group = net->appGroup())
        group->UnRegNet(net);
}

void AppNetMgr::RegNetType(int typeId, const Ref<IServiceNet>& net) {
    NetTypeMgr::RegNetType(typeId, net);
    if (const Ref<AppGroup> group = net->appGroup())
        group->RegNetType(typeId, net);
}

void AppNetMgr::UnRegNetType(int typeId, const Ref<IServiceNet>& net) {
    NetTypeMgr::UnRegNetType(typeId, net);
    if (const Ref<AppGroup> group = net->appGroup())
        group->UnRegNetType(typeId, net);
}

void AppNetMgr::OnConnect(const Ref<IServiceNet>& net) {
    NetTypeMgr::OnConnect(net);
    if (const Ref<AppGroup> group = net->appGroup())
        group->OnConnect(net);
}

void AppNetMgr::OnPeerServiceRestart(const Ref<IServiceNet>& net) {
    NetTypeMgr::OnPeerServiceRestart(net);
    if (const Ref<AppGroup> group = net->appGroup())
        group->OnPeerServiceRestart(net);
}

} // namespace game
