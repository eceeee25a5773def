#pragma once

// A frame is a header of five bytes, then the message's binary form.

#include "net/messages/IMessage.h"

namespace game {

class ChunkedMemoryStream;
class ChunkedQueueMemoryStream;
class IChannel;

struct MessageHeder {
    static constexpr size_t Size = 5;

    static MessageHeder Load(BinaryReader& reader);
    void Save(BinaryWriter& writer) const;

    /// Of the body alone.
    uint32_t length = 0;
    uint8_t msgType = 0;
};

namespace MessageExt {

/// Appends one frame. A message that fails leaves no bytes behind.
void Write(ChunkedMemoryStream& stream, const IMessage& message);
/// Hands all of the stream's chunks to the channel. A failure is logged and closes the channel.
void Send(IChannel& channel, ChunkedQueueMemoryStream& stream);

} // namespace MessageExt

} // namespace game
