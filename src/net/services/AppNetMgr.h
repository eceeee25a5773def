#pragma once

#include "framework/Singleton.h"
#include "net/services/NetTypeMgr.h"

namespace game {

class AppGroup : public NetTypeMgr {
public:
    explicit AppGroup(int groupId) : group_id(groupId) {}

    const int group_id;
};

/// The tables for all applications. Each operation is done here first and then in the connection's group.
class AppNetMgr : public Singleton<AppNetMgr, NetTypeMgr> {
public:
    Ref<AppGroup> GetOrCreateGroup(int groupId);

    void RegNet(const Ref<IServiceNet>& net) override;
    void UnRegNet(const Ref<IServiceNet>& net) override;
    void RegNetType(int typeId, const Ref<IServiceNet>& net) override;
    void UnRegNetType(int typeId, const Ref<IServiceNet>& net) override;
    void OnConnect(const Ref<IServiceNet>& net) override;
    void OnPeerServiceRestart(const Ref<IServiceNet>& net) override;

private:
    Dict<int, Ref<AppGroup>> groups;
};

} // namespace game
