#include "resources/FileSystemImp.h"

#include "framework/text/StringUtil.h"
#include "resources/_ResourceMgr.h"

namespace game {

Bytes FileSystemImp::LoadBytes(const std::string& fileName) {
    const Ref<_ResourceMgr> manager = _ResourceMgr::singleton();
    const Ref<BaseLoadInfo> entry = manager->ResourceLoad(StringUtil::RemoveFileExt(fileName));
    const Ref<BytesAsset> file = entry ? As<BytesAsset>(entry->GetResObject()) : nullptr;
    manager->UnLoadResource(entry);
    return file ? file->bytes : Bytes();
}

} // namespace game
