/*
 * Turns messages into length-prefixed frames and passes finished bytes to a channel. Write puts a
 * header with length zero first, lets the message save its body behind it, then goes back to fill
 * in the length. Send empties a queue stream chunk by chunk into the channel.
 */
#include "net/messages/MessageExt.h"

#include "framework/log/MyLog.h"
#include "net/registry/MethodCallInfo.h"
#include "net/streams/Binary.h"
#include "net/streams/ChunkedMemoryStream.h"
#include "net/transport/IChannel.h"

namespace game {

namespace {

constexpr size_t LongestUsualBody = 1 << 20;

} // namespace

MessageHeder MessageHeder::Load(BinaryReader& reader) {
    // Braces evaluate from left to right, so the length is read before the type, matching Save.
    return {reader.Read<uint32_t>(), reader.Read<uint8_t>()};
}

void MessageHeder::Save(BinaryWriter& writer) const {
    writer.Write(length);
    writer.Write(msgType);
}

void MessageExt::Write(ChunkedMemoryStream& stream, const IMessage& message) {
    const size_t start = stream.Position();
    BinaryWriter writer(stream);
    try {
        MessageHeder{0, static_cast<uint8_t>(message.GetMsgType())}.Save(writer);
        message.Save(writer);
    } catch (...) {
        // Cuts off the half-written frame, so that frames written earlier stay readable.
        stream.SetLength(start);
        throw;
    }

    const size_t end = stream.Position();
    // With start 100 and a body of 20 bytes, end is 125 and the length 125 - 100 - 5 = 20.
    const size_t length = end - start - MessageHeder::Size;
    if (length > LongestUsualBody)
        MyLog::LogWarning("{0} ChannelSink.WriteMessage too long.size = {1}", message, length);
    stream.SetPosition(start);
    writer.Write(static_cast<uint32_t>(length));
    // Back behind the body, or the next frame would overwrite this one.
    stream.SetPosition(end);

    if (message.method())
        message.method()->AddWriteSize(static_cast<int64_t>(length));
}

void MessageExt::Send(IChannel& channel, ChunkedQueueMemoryStream& stream) {
    try {
        // Chunks not yet popped when a send throws stay in the stream.
        while (std::optional<BuffChunk> chunk = stream.PopFirstChunk())
            channel.Send(std::move(*chunk));
    } catch (const std::exception& error) {
        MyLog::LogError("Send Message Error!{0}", error);
        channel.Close();
    }
}

} // namespace game
