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
    LZMA_Coder();
    ~LZMA_Coder() override;

    /// The worker's own, made on first use.
    static Ref<LZMA_Coder> Of(IWorker& worker);

    /// Throws a format Error for input that is damaged or cut short, possibly after some output.
    void DecompressFileLZMA(ByteView input, const ByteSink& output);
    Bytes DecompressFileLZMA(ByteView input);

private:
    struct Decoder;
    const std::unique_ptr<Decoder> decoder;
};

} // namespace game
