#pragma once

#include <string>

namespace game {

/// The picture that a table row names by folder and name.
inline std::string IconPath(const std::string& iconset, const std::string& iconimg) {
    return "UI/Dynamic/" + iconset + "/" + iconimg;
}

} // namespace game
