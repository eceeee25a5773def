#include "resources/download/LZMA_Coder.h"

#include "framework/threads/Worker.h"

#include <lzma.h>

namespace game {

namespace {

/// The decoder allocates the dictionary that a file states in full, before it reads a byte of the stream. This holds a
/// dictionary of 64 MiB, the largest that any preset makes; the packer states 8 MiB at most.
constexpr uint64_t MemoryLimit = uint64_t{65} << 20;

} // namespace

struct LZMA_Coder::Decoder {
    ~Decoder() { lzma_end(&stream); }

    lzma_stream stream = LZMA_STREAM_INIT;
    uint8_t buff[64 * 1024];
};

LZMA_Coder::LZMA_Coder() : decoder(std::make_unique<Decoder>()) {}

LZMA_Coder::~LZMA_Coder() = default;

Ref<LZMA_Coder> LZMA_Coder::Of(IWorker& worker) {
    return worker.GetOrCreateData<LZMA_Coder>([] { return New<LZMA_Coder>(); });
}

void LZMA_Coder::DecompressFileLZMA(ByteView input, const ByteSink& output) {
    lzma_stream& stream = decoder->stream;
    lzma_ret result = lzma_alone_decoder(&stream, MemoryLimit);
    stream.next_in = input.data();
    stream.avail_in = input.size();
    while (result == LZMA_OK) {
        stream.next_out = decoder->buff;
        stream.avail_out = sizeof decoder->buff;
        result = lzma_code(&stream, LZMA_FINISH);
        output({decoder->buff, stream.next_out});
    }
    if (result == LZMA_MEMLIMIT_ERROR)
        Throw(ErrorKind::Format, "the LZMA data states a dictionary larger than 64 MiB");
    if (result != LZMA_STREAM_END)
        Throw(ErrorKind::Format, "the LZMA data is damaged (" + std::to_string(result) + ")");
}

Bytes LZMA_Coder::DecompressFileLZMA(ByteView input) {
    Bytes unpacked;
    DecompressFileLZMA(input, [&](ByteView piece) { Append(unpacked, piece); });
    return unpacked;
}

} // namespace game
