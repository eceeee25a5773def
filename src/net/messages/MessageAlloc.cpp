/*
 * Creates messages by kind; serial number messages are reused through a pool, the others are newly
 * made each time. When the last MessageRef to a pooled message goes, IMessage::SubRef resets it
 * and then calls DestroyMessage, which pushes it back.
 */
#include "net/messages/MessageAlloc.h"

#include "framework/collections/Pool.h"

namespace game::MessageAlloc {

namespace {

/// Outlives every session, so its messages are kept out of the leak count.
Pool<Ref<MessageSerialNumber>>& SerialNumberPool() {
    [[clang::no_destroy]] static Pool<Ref<MessageSerialNumber>> pool(detail::NewUncounted<MessageSerialNumber>);
    return pool;
}

// The cast holds because this hook is set on serial number messages alone.
void DestroyMessage(IMessage& message) {
    SerialNumberPool().Push(static_cast<MessageSerialNumber*>(&message));
}

} // namespace

MessageRef<> CreateMessage(MessageType kind) {
    switch (kind) {
    case MessageType::ReturnEvent:
        return CreateMessageEventResult();
    case MessageType::Call:
        return CreateMessageCall();
    case MessageType::Return:
        return CreateMessageCallResult();
    case MessageType::SerialNumber:
        return CreateMessageSerialNumber();
    default:
        return {};
    }
}

MessageRef<MessageCall> CreateMessageCall() {
    return New<MessageCall>();
}

MessageRef<MessageCallResult> CreateMessageCallResult() {
    return New<MessageCallResult>();
}

MessageRef<MessageEventResult> CreateMessageEventResult() {
    return New<MessageEventResult>();
}

MessageRef<MessageSerialNumber> CreateMessageSerialNumber() {
    MessageRef<MessageSerialNumber> message = SerialNumberPool().Pop();
    // Set on each creation, because the reset clears it.
    message->onNonRef = DestroyMessage;
    return message;
}

} // namespace game::MessageAlloc
