#pragma once

#include "net/streams/CRC.h"

#include <optional>

namespace game::CommonUtils {

/// Reads `buffLength` bytes at a time. Nothing when there is no such file.
std::optional<CRC> GetFileCrc(const std::string& filePath, int buffLength);

} // namespace game::CommonUtils
