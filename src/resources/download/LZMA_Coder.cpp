#include "resources/download/LZMA_Coder.h"

#include "framework/threads/Worker.h"

#include <lzma.h>

namespace game {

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
    lzma_ret result = lzma_alone_decoder(&stream, UINT64_MAX);
    stream.next_in = input.data();
    stream.avail_in = input.size();
    while (result == LZMA_OK) {
        stream.next_out = decoder->buff;
        stream.avail_out = sizeof decoder->buff;
        result = lzma_code(&stream, LZMA_FINISH);
        output({decoder->buff, stream.next_out});
    }
    if (result != LZMA_STREAM_END)
        Throw(ErrorKind::Format, "the LZMA data is damaged (" + std::to_string(result) + ")");
}

Bytes LZMA_Coder::DecompressFileLZMA(ByteView input) {
    Bytes unpacked;
    DecompressFileLZMA(input, [&](ByteView piece) { Append(unpacked, piece); });
    return unpacked;
}

} // namespace game
