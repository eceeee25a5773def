#pragma once

#include "base/Callback.h"
#include "net/streams/BufferPool.h"
#include "net/streams/Stream.h"

namespace game {

/// Lets observers see every byte that passes, for example to checksum a file while it is written. Reads are buffered.
/// The inner stream must outlive it.
class BufferedReadStream final : public Stream {
public:
    BufferedReadStream(Stream& inner, IBytePool& pool) : mStream(inner), mBuff(pool) {}

    /// Fills `target` unless the inner stream ends first.
    size_t Read(std::span<uint8_t> target) override;
    void Write(ByteView bytes) override;

    Action<ByteView> OnRead;
    Action<ByteView> OnWrite;

private:
    Stream& mStream;
    PooledBuffer mBuff;
    ByteView unread;
};

} // namespace game
