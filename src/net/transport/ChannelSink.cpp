#include "net/transport/ChannelSink.h"

#include "base/Error.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "net/messages/MessageAlloc.h"
#include "net/registry/RemoteRegistry.h"
#include "net/streams/Binary.h"

namespace game {

void ChannelSink::OnRecive(ByteView received, const EventChannelReciveMessage& onReciveMessage) {
    for (;;) {
        const size_t missing = (asyncHeder ? asyncHeder->length : MessageHeder::Size) - collected.size();
        if (received.size() < missing)
            return Append(collected, received);
        ByteView part = received.first(missing);
        received = received.subspan(missing);

        Bytes whole = std::exchange(collected, {});
        if (!whole.empty()) {
            Append(whole, part);
            part = whole;
        }
        if (asyncHeder)
            LoadMessage(part, whole.empty() ? "loadFromSock" : "loadFromAsycBuffer", onReciveMessage);
        else
            ReadHeader(part);
    }
}

void ChannelSink::Clear() {
    asyncHeder.reset();
    collected = Bytes();
}

void ChannelSink::ReadHeader(ByteView bytes) {
    BinaryReader reader(bytes);
    const MessageHeder read = MessageHeder::Load(reader);
    if (read.msgType >= static_cast<uint8_t>(MessageType::TotolNumber))
        Throw(ErrorKind::Format, Format("msssage _type error !type ={0}", read.msgType));
    if (read.length > MaxBodyLength)
        Throw(ErrorKind::Format, Format("a frame announces {0} bytes, which is too long", read.length));
    asyncHeder = read;
}

void ChannelSink::LoadMessage(ByteView body, std::string_view source,
                              const EventChannelReciveMessage& onReciveMessage) {
    const MessageRef<> message = MessageAlloc::CreateMessage(static_cast<MessageType>(asyncHeder->msgType));
    asyncHeder.reset();
    try {
        BinaryReader reader(body);
        message->Load(reader, *registry);
        if (message->method())
            message->method()->AddReciveSize(static_cast<int64_t>(MessageHeder::Size + body.size()));
        onReciveMessage(message.ref());
    } catch (const std::exception& error) {
        MyLog::LogError("{0} {1} , {2}", source, *message, LogQuote(error));
        throw;
    }
}

} // namespace game
