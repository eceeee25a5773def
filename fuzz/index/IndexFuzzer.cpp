// Whatever the bytes, a downloaded version index is read or refused with an Error. What is read is kept on the device
// in its XML form, which reads back to the same index. The same bytes are also taken as the packed body in which the
// index is delivered, unpacked as a download unpacks it, with a bound small enough for small inputs to reach past it.

#include "base/Error.h"
#include "resources/download/BundleFiles.h"
#include "resources/download/DownloadTransfer.h"
#include "resources/download/LZMA_Coder.h"
#include "resources/index/AssetBundleDatas.h"

#include <cstdlib>

using namespace game;

namespace {

/// Far above the sample content's index, which unpacks to about 220 KiB.
constexpr int64_t Bound = int64_t{1} << 20;

void ReadIndex(std::string_view xml) {
    Ref<AssetBundleDatas> index;
    try {
        index = AssetBundleDatas::FromXml(xml);
    } catch (const Error&) {
        return;
    }
    BundleFiles::FindEscapingPath(index->curVersion, *index);
    const std::string written = index->ToXml();
    if (AssetBundleDatas::FromXml(written)->ToXml() != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadIndex({reinterpret_cast<const char*>(data), size});

    // One for all inputs, as a worker keeps one for all its downloads.
    [[clang::no_destroy]] static LZMA_Coder coder;
    const auto onFinish = [](ByteView unpacked) {
        if (std::ssize(unpacked) > Bound)
            std::abort();
        ReadIndex(AsText(unpacked));
    };
    try {
        DownloadTransfer::UnpackStream(coder, "1.0.0.1/AllFileList.zip", {data, size}, onFinish, Bound);
    } catch (const Error&) {
    }
    return 0;
}
