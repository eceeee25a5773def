#pragma once

#include "framework/files/FileSystem.h"

namespace game {

/// Reads straight from a content folder, for tools and tests.
class FolderFileSystem : public FileSystem {
public:
    explicit FolderFileSystem(std::string root) : root(std::move(root)) {}

    Bytes LoadBytes(const std::string& fileName) override;

private:
    std::string root;
};

} // namespace game
