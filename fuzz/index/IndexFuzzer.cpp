// Whatever the bytes, a downloaded version index is read or refused with an Error. What is read is kept on the device
// in its XML form, which reads back to the same index.

#include "base/Error.h"
#include "resources/download/BundleFiles.h"
#include "resources/index/AssetBundleDatas.h"

#include <cstdlib>

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ref<AssetBundleDatas> index;
    try {
        index = AssetBundleDatas::FromXml({reinterpret_cast<const char*>(data), size});
    } catch (const Error&) {
        return 0;
    }
    BundleFiles::FindEscapingPath(index->curVersion, *index);
    const std::string xml = index->ToXml();
    if (AssetBundleDatas::FromXml(xml)->ToXml() != xml)
        std::abort();
    return 0;
}
