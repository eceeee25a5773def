/*
 * Builds the text and stream forms of a file from the bytes that `LoadBytes` gives, so a subclass
 * need supply only that.
 */
#include "framework/files/FileSystem.h"

#include "base/Text.h"

#include <sstream>

namespace game {

std::string FileSystem::LoadTxt(const std::string& fileName) {
    return std::string(WithoutByteOrderMark(AsText(LoadBytes(fileName))));
}

std::unique_ptr<std::istream> FileSystem::Load(const std::string& fileName) {
    const Bytes bytes = LoadBytes(fileName);
    return std::make_unique<std::istringstream>(std::string(bytes.begin(), bytes.end()));
}

} // namespace game
