#include "framework/files/FileSystem.h"

#include "base/Text.h"

namespace game {

std::string FileSystem::LoadTxt(const std::string& fileName) {
    return std::string(WithoutByteOrderMark(AsText(LoadBytes(fileName))));
}

} // namespace game
