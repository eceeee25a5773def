#include "resources/download/LZMA_Coder.h"

#include "base/Format.h"
#include "framework/threads/Worker.h"

#include <lzma.h>

namespace game {

namespace {

/// The decoder allocates the dictionary that a file states in full, before it reads a byte of the stream. This holds a
/// dictionary of 64 MiB, the largest that any preset makes; the packer states 8 MiB at most.
constexpr uint64_t MemoryLimit = uint64_t{65} << 20;

constexpr size_t PropertyBytes = 5;
constexpr size_t HeaderBytes = PropertyBytes + sizeof(uint64_t);
/// What a header states when the stream ends with a marker of its own.
constexpr uint64_t UnknownSize = UINT64_MAX;

} // namespace

struct LZMA_Coder::Decoder {
    ~Decoder() { lzma_end(&stream); }

    lzma_stream stream = LZMA_STREAM_INIT;
    uint8_t buff[64 * 1024];
};

uint64_t LZMA_Coder::StatedSize(ByteView input, uint64_t limit) {
    if (input.size() < HeaderBytes)
        Throw(ErrorKind::Format, "the LZMA data is cut short in its header");
    uint64_t stated = 0;
    for (size_t i = 0; i < sizeof stated; ++i)
        stated |= uint64_t{input[PropertyBytes + i]} << (8 * i);
    if (stated == UnknownSize)
        Throw(ErrorKind::Format, "the LZMA data does not state its unpacked size");
    if (stated > limit)
        Throw(ErrorKind::Format,
              Format("the LZMA data states {0} unpacked bytes, more than the {1} allowed", stated, limit));
    return stated;
}

LZMA_Coder::LZMA_Coder() : decoder(std::make_unique<Decoder>()) {}

LZMA_Coder::~LZMA_Coder() = default;

Ref<LZMA_Coder> LZMA_Coder::Of(IWorker& worker) {
    return worker.GetOrCreateData<LZMA_Coder>([] { return New<LZMA_Coder>(); });
}

void LZMA_Coder::DecompressFileLZMA(ByteView input, const ByteSink& output, uint64_t limit) {
    const uint64_t stated = StatedSize(input, limit);
    lzma_stream& stream = decoder->stream;
    lzma_ret result = lzma_alone_decoder(&stream, MemoryLimit);
    stream.next_in = input.data();
    stream.avail_in = input.size();
    while (result == LZMA_OK) {
        stream.next_out = decoder->buff;
        // Room for one byte past the stated size at most, which the decoder, told the size by the header, never
        // fills: this stops it there whatever it does with a stream that goes on.
        stream.avail_out = static_cast<size_t>(std::min<uint64_t>(sizeof decoder->buff, stated - stream.total_out + 1));
        result = lzma_code(&stream, LZMA_FINISH);
        if (stream.total_out > stated)
            Throw(ErrorKind::Format, Format("the LZMA data unpacks past the {0} bytes that it states", stated));
        output({decoder->buff, stream.next_out});
    }
    if (result == LZMA_MEMLIMIT_ERROR)
        Throw(ErrorKind::Format, "the LZMA data states a dictionary larger than 64 MiB");
    if (result != LZMA_STREAM_END)
        Throw(ErrorKind::Format, "the LZMA data is damaged (" + std::to_string(result) + ")");
}

Bytes LZMA_Coder::DecompressFileLZMA(ByteView input, uint64_t limit) {
    // Taken once from the size that the header states, which the output never passes, rather than by doubling.
    Bytes unpacked;
    unpacked.reserve(static_cast<size_t>(StatedSize(input, limit)));
    DecompressFileLZMA(input, [&](ByteView piece) { Append(unpacked, piece); }, limit);
    return unpacked;
}

} // namespace game
