#pragma once

#include "net/messages/MessageCall.h"
#include "net/messages/MessageCallResult.h"
#include "net/messages/MessageEventResult.h"
#include "net/messages/MessageSerialNumber.h"

/// Makes messages, on any thread.
namespace game::MessageAlloc {

/// Null for a value that is no kind.
MessageRef<> CreateMessage(MessageType kind);

MessageRef<MessageCall> CreateMessageCall();
MessageRef<MessageCallResult> CreateMessageCallResult();
MessageRef<MessageEventResult> CreateMessageEventResult();
/// From a pool, to which it returns by itself.
MessageRef<MessageSerialNumber> CreateMessageSerialNumber();

} // namespace game::MessageAlloc
