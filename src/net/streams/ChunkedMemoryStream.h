#pragma once

#include "net/streams/BufferPool.h"
#include "net/streams/Stream.h"

#include <deque>

namespace game {

/// A stream in memory that grows by one pooled buffer at a time, so that writing never moves what was written. A
/// position is an index into the chunks and an offset at once, which makes going back to patch a length free.
class ChunkedMemoryStream : public Stream {
public:
    explicit ChunkedMemoryStream(IBytePool& pool) : _bufferPool(pool), chunkSize(pool.BufferLength()) {}

    size_t Read(std::span<uint8_t> buffer) override;
    /// Overwrites from the position on, and appends beyond the end.
    void Write(ByteView bytes) override;
    /// Everything from the position to the end, one write per chunk.
    void WriteTo(Stream& target);
    /// The whole content, wherever the position is.
    Bytes ToBytes();

    IBytePool& pool() const { return _bufferPool; }
    size_t Length() const { return length; }
    size_t Position() const { return position; }
    /// Throws Index for a position beyond the end.
    void SetPosition(size_t value);
    /// Cuts the stream; it cannot be lengthened this way. The chunks behind the cut are kept for the next write.
    void SetLength(size_t value);
    /// Gives all buffers back to the pool.
    void Clear();

protected:
    /// The run of at most `wanted` bytes that starts at the position, which moves on behind it.
    std::span<uint8_t> Advance(size_t wanted);

    IBytePool& _bufferPool;
    const size_t chunkSize;
    std::deque<PooledBuffer> chunks;
    size_t length = 0;
    size_t position = 0;
};

/// The stream into which frames are written. Its chunks go on to the socket without being copied.
class ChunkedQueueMemoryStream final : public ChunkedMemoryStream {
public:
    using ChunkedMemoryStream::ChunkedMemoryStream;

    /// None when the stream is empty. What remains moves up to the start.
    std::optional<BuffChunk> PopFirstChunk();
};

} // namespace game
