#pragma once

#include "framework/Singleton.h"
#include "net/streams/ChunkedMemoryStream.h"

#include <map>

namespace game {

/// The streams into which batches are written: one pool of them for each pool of buffers. Safe on any thread.
class ChunkedStreamPoolMgr : public Singleton<ChunkedStreamPoolMgr> {
public:
    /// Cleared before it is given back.
    using WriterStream = std::unique_ptr<ChunkedQueueMemoryStream>;

    IPool<WriterStream>& GetOrCreatePool(IBytePool& arrayPool) {
        const std::lock_guard lock(mutex);
        const auto create = [&arrayPool] { return std::make_unique<ChunkedQueueMemoryStream>(arrayPool); };
        return pools.try_emplace(&arrayPool, create).first->second;
    }

private:
    std::mutex mutex;
    std::map<IBytePool*, Pool<WriterStream>> pools;
};

} // namespace game
