/*
 * Computes a file's checksum through a buffer whose size the caller chooses.
 */
#include "shell/helpers/FileCrc.h"

#include "base/File.h"
#include "net/streams/Stream.h"

namespace game {

std::optional<CRC> CommonUtils::GetFileCrc(const std::string& filePath, int buffLength) {
    if (!File::Exists(filePath))
        return std::nullopt;
    FileStream file(filePath, FileStream::Mode::Read);
    // At least one byte: a buffLength of 0 or -5 becomes 1.
    Bytes buffer(std::max(buffLength, 1));
    return CRC::ComputeCrc(file, buffer);
}

} // namespace game
