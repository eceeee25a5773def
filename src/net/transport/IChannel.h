#pragma once

#include "net/streams/BufferPool.h"

#include <functional>

namespace game {

class IMessage;
template <class T>
class Ref;

/// The byte transport under a connection.
class IChannel {
public:
    virtual ~IChannel() = default;

    virtual IBytePool& bufferPool() const = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsClosed() const = 0;

    /// Queues a segment, which is dropped while there is no link.
    virtual void Send(BuffChunk segment) = 0;
    /// Starts sending what is queued.
    virtual void Flush() = 0;
    virtual void Close() = 0;
    /// Stops receiving, but keeps the link up for sending.
    virtual void ShutdownReciv() = 0;
};

/// Takes each decoded message. To keep one beyond the call, hold it in a MessageRef.
using EventChannelReciveMessage = std::function<void(const Ref<IMessage>&)>;

/// Turns received bytes into messages.
class IChannelSink {
public:
    virtual ~IChannelSink() = default;

    /// Consumes all of `received`. After a failure the stream is out of step, and the link has to be closed.
    virtual void OnRecive(ByteView received, const EventChannelReciveMessage& onReciveMessage) = 0;
    /// Drops a partial frame.
    virtual void Clear() = 0;
};

} // namespace game
