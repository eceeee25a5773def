#pragma once

#include "base/Bytes.h"
#include "framework/collections/Pool.h"

namespace game {

using IBytePool = IArrayPool<uint8_t>;

/// Process-wide pools of byte buffers, safe on any thread.
namespace BufferPool {

template <int Length>
IBytePool& OfLength() {
    [[clang::no_destroy]] static ArrayPool<uint8_t> pool(Length);
    return pool;
}

inline IBytePool& DefaultBufferPool() {
    return OfLength<1024>();
}

inline IBytePool& BufferPool_4096() {
    return OfLength<4096>();
}

} // namespace BufferPool

/// A buffer that goes back to its pool, if it has one, when it is no longer needed. The pool must outlive it.
class PooledBuffer {
public:
    explicit PooledBuffer(IBytePool& pool) : bytes(pool.Pop()), pool(&pool) {}
    explicit PooledBuffer(Bytes bytes) : bytes(std::move(bytes)) {}
    PooledBuffer(PooledBuffer&& other) noexcept
        : bytes(std::move(other.bytes)), pool(std::exchange(other.pool, nullptr)) {}
    PooledBuffer& operator=(PooledBuffer other) noexcept {
        std::swap(bytes, other.bytes);
        std::swap(pool, other.pool);
        return *this;
    }
    ~PooledBuffer() {
        if (pool)
            pool->Push(std::move(bytes));
    }

    std::span<uint8_t> span() { return bytes; }

private:
    Bytes bytes;
    IBytePool* pool = nullptr;
};

/// The first `size` bytes of a buffer, on their way from a stream to a socket.
struct BuffChunk {
    ByteView bytes() { return buffer.span().first(size); }

    PooledBuffer buffer;
    size_t size;
};

} // namespace game
