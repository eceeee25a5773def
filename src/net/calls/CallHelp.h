#pragma once

#include "net/calls/Sender.h"
#include "net/messages/MessageCall.h"

namespace game::CallHelp {

/// The call has no method, and so is not valid, if the registry does not know `method`.
MessageRef<MessageCall> Build(const RemoteRegistry* registry, const MethodBase& method, ArgumentAddresses arguments);
/// With the client's registry; an unknown method is logged.
MessageRef<MessageCall> Build(const MethodBase& method, ArgumentAddresses arguments);

/// A call that is not sent yet, for writing straight onto a link: see NetChannelSink::WriteMessage.
template <class Result, class... Args>
MessageRef<MessageCall> make(const Method<Result(Args...)>& method, const std::type_identity_t<Args>&... arguments) {
    return Build(method, {&arguments...});
}

} // namespace game::CallHelp
