// Whatever the bytes, a packed download unpacks to exactly the size that its header states, or is refused with an
// Error; a header that states no size, or more than the bound, is refused before any output. Unpacking takes no more
// memory than a file that the packer makes. The bound is small here, so that small inputs reach past it.

#include "base/Error.h"
#include "resources/download/LZMA_Coder.h"

#include <cstdlib>
#include <optional>

using namespace game;

namespace {

constexpr uint64_t Bound = uint64_t{1} << 20;

/// What the header states, or nothing when it is cut short.
std::optional<uint64_t> StatedSize(const uint8_t* data, size_t size) {
    constexpr size_t PropertyBytes = 5;
    if (size < PropertyBytes + sizeof(uint64_t))
        return std::nullopt;
    uint64_t stated = 0;
    for (size_t i = 0; i < sizeof stated; ++i)
        stated |= uint64_t{data[PropertyBytes + i]} << (8 * i);
    return stated;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One for all inputs, as a worker keeps one for all its files.
    [[clang::no_destroy]] static LZMA_Coder coder;
    const std::optional<uint64_t> stated = StatedSize(data, size);
    const bool mayUnpack = stated && *stated <= Bound;
    uint64_t given = 0;
    bool whole = false;
    try {
        coder.DecompressFileLZMA(
            {data, size},
            [&](ByteView piece) {
                given += piece.size();
                if (!mayUnpack || given > *stated)
                    std::abort();
            },
            Bound);
        whole = true;
    } catch (const Error&) {
    }
    if (whole && given != *stated)
        std::abort();
    return 0;
}
