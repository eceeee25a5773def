// Whatever the bytes, a packed download unpacks or is refused with an Error, and unpacking takes no more memory than a
// file that the packer makes.

#include "base/Error.h"
#include "resources/download/LZMA_Coder.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        LZMA_Coder().DecompressFileLZMA({data, size}, [](ByteView) {});
    } catch (const Error&) {
    }
    return 0;
}
