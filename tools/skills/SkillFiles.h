#pragma once

// Skills, timelines and buffs are written as JSON, with the field names of their records. A member "class" chooses a
// subtype, and an enumeration may be given by name. samples/ holds the sources of the sample content.

#include "base/Bytes.h"
#include "base/Dict.h"

#include <string>

namespace game::tool {

/// The binary files for the ".json" files in the folders skill/, action/ and buff/ of `source`, by their paths in a
/// content folder. The same sources always give the same bytes. Throws, naming the file, for any fault in one.
Dict<std::string, Bytes> CompileSkillFiles(const std::string& source);

} // namespace game::tool
