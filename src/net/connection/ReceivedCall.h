#pragma once

#include "net/messages/MessageCall.h"

namespace game {

class IMessageInvoker;
class NetQueueBaseObject;

/// Where the outcome of a received call goes, which may be frames later.
struct CallOutlet {
    Action<const Ref<IMessage>&> answer;
    Action<const IMessage&, const std::exception&> reportFailure;
};

/// Runs the handler and notes the time it took. A call with an id is always answered: when the handler's task has
/// ended, if there is something to wait for, and without a value if the handler failed.
void RunReceivedCall(IMessageInvoker& invoker, NetQueueBaseObject& net, const MessageRef<MessageCall>& call,
                     const CallOutlet& outlet);

} // namespace game
