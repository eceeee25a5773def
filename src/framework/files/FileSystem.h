#pragma once

#include "base/Bytes.h"
#include "framework/Singleton.h"

#include <istream>
#include <memory>
#include <string>

namespace game {

/// How the layers below the resources read their data files: tables, skills, type lists. A name is a resource path,
/// with or without its extension. A file that does not exist reads as empty.
class FileSystem : public Singleton<FileSystem> {
public:
    virtual Bytes LoadBytes(const std::string& fileName) = 0;
    /// UTF-8, without a byte-order mark.
    virtual std::string LoadTxt(const std::string& fileName);
    /// The file's bytes as `LoadBytes` gives them, to be read from the start; nothing can be written to it.
    virtual std::unique_ptr<std::istream> Load(const std::string& fileName);
};

} // namespace game
