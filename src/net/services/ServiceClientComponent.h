#pragma once

#include "base/Guid.h"
#include "framework/entity/Componant.h"
#include "net/calls/Sender.h"
#include "net/services/NetTypeMgr.h"
#include "net/targets/PushTable.h"

namespace game {

class ClientNet;
class MessageQueue;

/// One connection to another server application. The peer introduces itself with Start after every connect; a changed
/// run flag means that it has restarted and knows nothing of the pending messages.
class ServiceClientComponent : public Componant,
                               public IServiceNet,
                               public ISenderR,
                               public INetReciver,
                               public IUpdate {
public:
    /// `serverId` is below 0 for a peer that is configured by its GUID.
    ServiceClientComponent(Ref<ClientNet> net, int serverId, Guid serverGuid = {});

    Ref<AppInfo> peerAppInfo() const override { return peer; }
    Ref<AppGroup> appGroup() const override { return group; }
    List<int> peerNetTypes() const override { return _remoteRecivers; }
    std::string ToString() const override;

    void BindPushes(PushTable& pushes) override;
    void Update(const FrameTimer& ft) override;

    // The peer's pushes.
    void Start(const Ref<AppInfo>& peerInfo, const List<int>& reciverTypes);
    void StartHandshake();
    void SuccessHandshake();
    void AddPeerReciver(int type);
    void RemovePeerReciver(int type);

    const Ref<ClientNet> net;
    const Ref<MessageQueue> messageQueue;
    const int clientConfigServerID;
    const Guid clientConfigServerGuid;

    Event<> onReConnected{this};
    Event<int> onAddPeerReciverType{this};
    Event<int> onRemovePeerReciverType{this};

protected:
    void Awake() override;
    void OnDestroy() override;
    void SendImp(const Ref<IMessage>& msg) override;
    void SendRImp(const Ref<IMessage>& msg) override;

private:
    void SetPeerRecivers(const List<int>& types);

    Ref<AppInfo> peer;
    Ref<AppGroup> group;
    List<int> _remoteRecivers;
};

} // namespace game
