#pragma once

#include "base/List.h"
#include "records/remote/Method.h"
#include "records/services/AppInfo.h"

namespace game {

/// Sent in both directions on every connection.
struct INet {
    static constexpr RemoteInterface info{"Game.NetInterfaces.INet", eRemotingObjectType::INet, remote::Untraced};

    /// The keep-alive; the peer answers with ActiveR.
    static constexpr Method<void()> Active{info, 0, "Active"};
    static constexpr Method<void()> ActiveR{info, 1, "ActiveR"};
    static constexpr Method<void()> RequestCloseNet{info, 2, "RequestCloseNet"};

    using Methods = MethodList<Active, ActiveR, RequestCloseNet>;
};

/// Calls to the peer of a service connection.
struct IServerNetTypeReciver {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IServerNetTypeReciver",
                                          eRemotingObjectType::IServerNetTypeReciver};

    static constexpr Method<void(Ref<AppInfo> _peerAppInfo)> Start{info, 0, "Start"};
    static constexpr Method<void()> SuccessHandshake{info, 2, "SuccessHandshake"};

    using Methods = MethodList<Start, SuccessHandshake>;
};

/// Pushes from the peer of a service connection.
struct INetTypeReciver {
    static constexpr RemoteInterface info{"Game.NetInterfaces.INetTypeReciver", eRemotingObjectType::INetTypeReciver};

    /// The peer introduces itself and lists the type ids that it receives.
    static constexpr Method<void(Ref<AppInfo> _peerAppInfo, List<int> reciverTypes)> Start{info, 0, "Start"};
    /// Every pending message is to be sent again.
    static constexpr Method<void()> StartHandshake{info, 1, "StartHandshake"};
    static constexpr Method<void()> SuccessHandshake{info, 2, "SuccessHandshake"};
    static constexpr Method<void(int type)> AddPeerReciver{info, 4, "AddPeerReciver", remote::Untraced};
    static constexpr Method<void(int type)> RemovePeerReciver{info, 5, "RemovePeerReciver"};

    using Methods = MethodList<Start, StartHandshake, SuccessHandshake, AddPeerReciver, RemovePeerReciver>;
};

/// The service directory of the server applications; the client takes no part in it.
struct IServices {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IServices", eRemotingObjectType::IServices};

    static constexpr Method<void(Ref<AppInfo> serviceInfo)> RegService{info, 0, "RegService"};
    static constexpr Method<void(int app_id)> UnRegService{info, 1, "UnRegService"};
    static constexpr Method<List<Ref<AppInfo>>()> GetAllServices{info, 2, "GetAllServices"};
    static constexpr Method<List<Ref<AppInfo>>(int group_id)> GetGroupServices{info, 3, "GetGroupServices"};

    using Methods = MethodList<RegService, UnRegService, GetAllServices, GetGroupServices>;
};

/// Updates of the service directory, between server applications.
struct IServiceQueryClient {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IServiceQueryClient",
                                          eRemotingObjectType::IServiceQueryClient};

    static constexpr Method<void(List<Ref<AppInfo>> serviceInfos)> SetServices{info, 0, "SetServices"};
    static constexpr Method<void(Ref<AppInfo> serviceInfo)> AddService{info, 1, "AddService"};
    static constexpr Method<void(int app_id)> UnRegService{info, 2, "UnRegService"};

    using Methods = MethodList<SetServices, AddService, UnRegService>;
};

} // namespace game
