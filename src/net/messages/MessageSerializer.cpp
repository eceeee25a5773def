/*
 * Lets a message travel as a value inside a record. s_Write puts the message's kind before its
 * content, and s_Read uses that kind to choose the object which then reads the rest.
 * RegisterMessages ties both functions to the record model.
 */
#include "net/messages/MessageSerializer.h"

#include "base/Format.h"
#include "net/messages/MessageAlloc.h"
#include "net/messages/MessageBody.h"
#include "net/registry/RemotingTypeCatchMgr.h"
#include "records/codec/PublicSerializer.h"

namespace game {

void MessageSerializer::s_Write(const IMessage& message, RecordWriter& writer) {
    // The kind has to come first, since the reader needs it before it can pick a class for the
    // content.
    WriteBare(writer, {static_cast<int>(message.GetMsgType())});
    message.Write(writer);
}

Ref<IMessage> MessageSerializer::s_Read(Ref<IMessage> message, RecordReader& reader, const RemoteRegistry& registry) {
    const auto kind = static_cast<MessageType>(Bare(reader).ReadInt32());
    // A null message or one of another kind cannot take the content, so a new one replaces it.
    if (!message || message->GetMsgType() != kind) {
        const MessageRef<> created = MessageAlloc::CreateMessage(kind);
        // An unknown kind throws before any of the content is read.
        if (!created)
            Throw(ErrorKind::Format, Format("there is no message of the kind {0}", kind));
        // It is handed out as a plain value, which must keep its content for as long as anybody refers to it.
        created->AddRef();
        message = created;
    }
    message->Read(reader, registry);
    return message;
}

void RegisterMessages(PublicSerializer& model) {
    const auto write = [](const Object& message, RecordWriter& writer) {
        MessageSerializer::s_Write(static_cast<const IMessage&>(message), writer);
    };
    const auto read = [](Ref<Object> old, RecordReader& reader) -> Ref<Object> {
        return MessageSerializer::s_Read(As<IMessage>(old), reader, *RemotingTypeCatchMgr::singleton());
    };
    // One pair of functions serves the base and its subclasses, because the kind in the data
    // decides the class.
    model.AddCustom<IMessage>(285, write, read);
    model.AddCustom<MessageCall>(286, write, read);
    model.AddCustom<MessageCallResult>(287, write, read);
    model.AddCustom<MessageEventResult>(288, write, read);
    model.AddCustom<MessageSerialNumber>(289, write, read);
}

} // namespace game
