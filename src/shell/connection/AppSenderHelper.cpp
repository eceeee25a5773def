/*
 * Sends a call to another application by passing it, with server_id, to a SendToServer call on the
 * AccountNet connection.
 */
#include "shell/connection/AppSenderHelper.h"

#include "net/connection/ClientNet.h"
#include "net/messages/MessageCall.h"
#include "records/login/Remote.h"
#include "shell/connection/AccountNet.h"

namespace game {
namespace {

// A message that is no MessageCall throws here, before anything is serialized, registered or sent.
Ref<MessageCall> RequireCall(const Ref<IMessage>& msg) {
    const Ref<MessageCall> call = As<MessageCall>(msg);
    if (!call)
        Throw(ErrorKind::NotSupported, "only supurt MessageCall");
    return call;
}

} // namespace

void AppSenderHelper::SendImp(const Ref<IMessage>& msg) {
    const Ref<MessageCall> call = RequireCall(msg);
    const Ref<AccountNet> connection = AccountNet::singleton();
    call->transe_to_serialize(connection->net()->transformContext());
    connection->SendR(IGateServer::SendToServer, server_id, call);
}

void AppSenderHelper::SendRImp(const Ref<IMessage>& msg) {
    const Ref<MessageCall> call = RequireCall(msg);
    const Ref<AccountNet> connection = AccountNet::singleton();
    // Registered before the outer call leaves, so that the inner call's result can already find
    // it.
    connection->RegMessageDontSend(call);
    connection->SendR(IGateServer::SendToServer, server_id, call);
}

} // namespace game
