#pragma once

#include "base/Dict.h"
#include "base/Event.h"

#include <map>

namespace game {

class AppGroup;
class AppInfo;

/// A connection to another server application.
class IServiceNet {
public:
    virtual ~IServiceNet() = default;

    virtual Ref<AppInfo> peerAppInfo() const = 0;
    /// Null when it belongs to none.
    virtual Ref<AppGroup> appGroup() const = 0;
    /// The type ids of the interfaces that the peer serves.
    virtual List<int> peerNetTypes() const = 0;
};

/// The connections that serve one interface, or one service configuration.
class ServiceInfo : public Object {
public:
    /// By rising application id.
    std::map<int, Ref<IServiceNet>> serviceTable;
    Event<const Ref<IServiceNet>&> onAddNet{this};
};

/// Knows which connection leads to an application, and which ones serve an interface or a service configuration.
class NetTypeMgr : public Object {
public:
    /// Asks onFindNonApp about an application that is not registered.
    Ref<IServiceNet> GetApp(int appId) const;
    Ref<ServiceInfo> GetOrCreateAppListByServiceConfiger(const std::string& name);
    Ref<ServiceInfo> GetOrCreateAppListByType(int typeId);

    /// With all its types and configurations. The first connection of an application keeps its place.
    virtual void RegNet(const Ref<IServiceNet>& net);
    virtual void UnRegNet(const Ref<IServiceNet>& net);
    virtual void RegNetType(int typeId, const Ref<IServiceNet>& net);
    virtual void UnRegNetType(int typeId, const Ref<IServiceNet>& net);
    virtual void OnConnect(const Ref<IServiceNet>& net) { onConnect.Raise(net); }
    virtual void OnPeerServiceRestart(const Ref<IServiceNet>& net) { onPeerServiceRestart.Raise(net); }

    std::function<Ref<IServiceNet>(int appId)> onFindNonApp;
    Event<const Ref<IServiceNet>&> onAddApp{this};
    Event<const Ref<IServiceNet>&> onAddNet{this};
    Event<const Ref<IServiceNet>&> onRemoveNet{this};
    Event<const Ref<IServiceNet>&> onConnect{this};
    Event<const Ref<IServiceNet>&> onPeerServiceRestart{this};

private:
    Dict<int, Ref<IServiceNet>> appSenders;
    Dict<int, Ref<ServiceInfo>> netTypeToNets;
    Dict<std::string, Ref<ServiceInfo>> configerAppsTable;
};

} // namespace game
