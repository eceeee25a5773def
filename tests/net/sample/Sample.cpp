/*
 * Sets up the registry and the client connection shared by the network tests. On each new link the
 * client sends Verify and starts the handshake; the gate's SuccessHandshake push then leads to
 * FinishHandshake, which sends the queued messages again.
 */
#include "tests/net/sample/Sample.h"

#include "framework/threads/MainThreadLogic.h"
#include "net/arguments/CallbackAdapter.h"
#include "net/calls/CallHelp.h"
#include "net/registry/RemoteRegistry.h"
#include "records/login/Remote.h"
#include "records/remote/RemoteCatalog.h"
#include "records/services/Remote.h"

namespace game {

void LoadSampleRegistry(RemoteRegistry& registry) {
    static const CallbackAdapter intCallback = CallbackAdapter::Of<int>();
    RemoteCatalog catalog;
    // New ids follow the order of these calls, so ISample gets 21 and the gate's interfaces 22 and
    // 23. Reordering them breaks the bytes expected in the wire tests.
    catalog.Add<ISample>();
    catalog.Add<IGateServer>(IGateServer::SendToServer);
    catalog.Add<IGateClient>();
    catalog.Add<INet>();
    catalog.Add<INetTypeReciver>();
    catalog.Add<IServerNetTypeReciver>();
    // Comes before the load because Watch takes Action<int> parameters, and a method whose
    // parameter has no serializer costs its whole interface.
    registry.AddCallbackType(intCallback);
    // No ids are given, so each one is new; the callback saves nothing, but without one the load
    // would throw.
    registry.LoadAndInit(catalog, "", [](const std::string&) {});
}

SampleClient::SampleClient() : ClientNet(MainThreadLogic::singleton()->pool_2K(), "sample") {}

void SampleClient::BindPushes(PushTable& pushes) {
    ClientNet::BindPushes(pushes);
    pushes.On<&SampleClient::FinishHandshake>(IGateClient::SuccessHandshake);
}

void SampleClient::OnConstructed() {
    ClientNet::OnConstructed();
    Attach(New<MessageQueue>());
}

void SampleClient::OnConnected() {
    ClientNet::OnConnected();
    const MessageRef<MessageCall> verify = CallHelp::make(IGateServer::Verify, firstLogin, nullptr, {});
    // The arguments must be in their serialized form before the message is written.
    verify->transe_to_serialize(transformContext());
    WriteMessage(verify);
    StartHandshake();
}

void SampleClient::FinishHandshake() {
    // Cleared only once a handshake succeeds, so a link lost before that sends true again.
    firstLogin = false;
    messageQueue()->ReSendAll(*this);
    SuccessHandshake();
}

} // namespace game
