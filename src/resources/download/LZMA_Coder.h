#pragma once

#include "base/Bytes.h"
#include "base/Ref.h"

#include <functional>
#include <memory>

namespace game {

class IWorker;

using ByteSink = std::function<void(ByteView piece)>;

/// Unpacks the files that are delivered as ".zip", which are not zip archives but LZMA-alone: five property bytes, the
/// unpacked size in eight, then the stream. It keeps its dictionary from one file to the next, so it serves one thread.
class LZMA_Coder final : public Object {
public:
    /// Far above the largest bundle that is delivered packed.
    static constexpr uint64_t MaxUnpackedSize = uint64_t{1} << 30;

    LZMA_Coder();
    ~LZMA_Coder() override;

    /// The worker's own, made on first use.
    static Ref<LZMA_Coder> Of(IWorker& worker);

    /// The unpacked size that the header states. Throws a format Error for a header that is cut short, states no size
    /// or states more than `limit`.
    static uint64_t StatedSize(ByteView input, uint64_t limit = MaxUnpackedSize);

    /// Gives exactly the size that the header states. Throws a format Error, before any output, for a header that does
    /// not state its size or states more than `limit`; and for input that is damaged or cut short, possibly after some.
    void DecompressFileLZMA(ByteView input, const ByteSink& output, uint64_t limit = MaxUnpackedSize);
    Bytes DecompressFileLZMA(ByteView input, uint64_t limit = MaxUnpackedSize);

private:
    struct Decoder;
    const std::unique_ptr<Decoder> decoder;
};

} // namespace game
