/*
 * Looks for a file under the root by the name as given, then with ".txt", then with ".bytes"; the
 * first that exists wins.
 */
#include "framework/files/FolderFileSystem.h"

#include "base/File.h"

namespace game {

Bytes FolderFileSystem::LoadBytes(const std::string& fileName) {
    for (const char* extension : {"", ".txt", ".bytes"})
        if (const std::string path = Path::Combine(root, fileName + extension); File::Exists(path))
            return File::ReadBytes(path);
    return {};
}

} // namespace game
