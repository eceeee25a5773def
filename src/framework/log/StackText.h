#pragma once

#include <string>

namespace game {

/// The calls that led here, one per line, for a log entry about a mistake of the caller.
std::string StackText();

} // namespace game
