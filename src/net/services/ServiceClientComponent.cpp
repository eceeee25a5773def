#include "net/services/ServiceClientComponent.h"

#include "framework/log/ILog.h"
#include "framework/log/MyLog.h"
#include "net/connection/ClientNet.h"
#include "net/services/AppNetMgr.h"
#include "records/services/Remote.h"

namespace game {

namespace {

constexpr int SecondsToClose = 2;

} // namespace

ServiceClientComponent::ServiceClientComponent(Ref<ClientNet> net, int serverId, Guid serverGuid)
    : net(std::move(net)), messageQueue(New<MessageQueue>()), clientConfigServerID(serverId),
      clientConfigServerGuid(serverGuid) {}

void ServiceClientComponent::Awake() {
    net->targetSet.RegReciver(this);
    net->Attach(messageQueue);
}

void ServiceClientComponent::OnDestroy() {
    net->Close(false);
    if (group)
        AppNetMgr::singleton()->UnRegNet(this);
}

void ServiceClientComponent::BindPushes(PushTable& pushes) {
    pushes.On<&ServiceClientComponent::Start>(INetTypeReciver::Start);
    pushes.On<&ServiceClientComponent::StartHandshake>(INetTypeReciver::StartHandshake);
    pushes.On<&ServiceClientComponent::SuccessHandshake>(INetTypeReciver::SuccessHandshake);
    pushes.On<&ServiceClientComponent::AddPeerReciver>(INetTypeReciver::AddPeerReciver);
    pushes.On<&ServiceClientComponent::RemovePeerReciver>(INetTypeReciver::RemovePeerReciver);
}

std::string ServiceClientComponent::ToString() const {
    const int id = peer ? peer->app_id : clientConfigServerID;
    return Format("{0} {1}", ClassName(), id < 0 ? ToText(clientConfigServerGuid) : ToText(id));
}

void ServiceClientComponent::Update(const FrameTimer& ft) {
    net->Update(ft.t);
}

void ServiceClientComponent::SendImp(const Ref<IMessage>& msg) {
    net->Send(msg);
}

void ServiceClientComponent::SendRImp(const Ref<IMessage>& msg) {
    messageQueue->AddSend(msg, net.get());
}

void ServiceClientComponent::Start(const Ref<AppInfo>& peerInfo, const List<int>& reciverTypes) {
    if (!peerInfo)
        return net->NotifyClose(Format("_peerServiceInfo is null {0}", *this), SecondsToClose);
    if (peerInfo->app_id < 0)
        return net->NotifyClose(Format("_peerServiceInfo app_id:{0}", peerInfo->app_id), SecondsToClose);
    if (clientConfigServerID >= 0 && clientConfigServerID != peerInfo->app_id)
        MyLog::LogError("{0} config server app_id error:{1},real app_id:{2}", *this, clientConfigServerID,
                        peerInfo->app_id);

    const Ref<AppNetMgr> apps = AppNetMgr::singleton();
    const bool restarted = peer && peer->run_flag != peerInfo->run_flag;
    if (restarted) {
        MyLog::LogWarning("app:{0} , has restar", peerInfo->app_id);
        apps->UnRegNet(this);
        _remoteRecivers.Clear();
        messageQueue->ClearRestart();
    }

    peer = peerInfo;
    group = apps->GetOrCreateGroup(peer->group_id);
    onReConnected.Raise();
    SetPeerRecivers(reciverTypes);
    apps->OnConnect(this);
    if (restarted)
        apps->OnPeerServiceRestart(this);

    const UnShowLogBlock quiet = MyLog::BeginUnShowBlock();
    MyLog::Log("{0} connect seccess", *this);
}

void ServiceClientComponent::SetPeerRecivers(const List<int>& types) {
    const Ref<AppNetMgr> apps = AppNetMgr::singleton();
    const List<int> before = std::exchange(_remoteRecivers, types);
    if (!apps->GetApp(peer->app_id))
        return apps->RegNet(this);

    for (const int type : before)
        if (!types.Contains(type))
            apps->UnRegNetType(type, this);
    for (const int type : types)
        if (!before.Contains(type))
            apps->RegNetType(type, this);
}

void ServiceClientComponent::StartHandshake() {
    net->StartHandshake();
    messageQueue->ReSendAll(*net);
}

void ServiceClientComponent::SuccessHandshake() {
    net->SuccessHandshake();
    Send(IServerNetTypeReciver::SuccessHandshake);
}

void ServiceClientComponent::AddPeerReciver(int type) {
    if (_remoteRecivers.Contains(type))
        return;
    _remoteRecivers.Add(type);
    onAddPeerReciverType.Raise(type);
    if (peer)
        AppNetMgr::singleton()->RegNetType(type, this);
}

void ServiceClientComponent::RemovePeerReciver(int type) {
    _remoteRecivers.Remove(type);
    onRemovePeerReciverType.Raise(type);
    if (peer)
        AppNetMgr::singleton()->UnRegNetType(type, this);
}

} // namespace game
