#pragma once

#include "framework/files/FileSystem.h"

namespace game {

/// Reads data files through the resource manager, so that a downloaded bundle can replace them.
class FileSystemImp final : public FileSystem {
public:
    Bytes LoadBytes(const std::string& fileName) override;
};

} // namespace game
