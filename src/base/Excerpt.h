#pragma once

#include <string>
#include <string_view>

namespace game {

/// At most about `maxBytes` of a text from outside, for a log line: cut at a character's end, with each control
/// character and each byte that is no UTF-8 written as \xNN, and followed by the whole's length when it is cut.
std::string Excerpt(std::string_view text, size_t maxBytes = 200);

} // namespace game
