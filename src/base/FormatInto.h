#pragma once

// Formatting into a text that keeps its room, for a text that is formatted again and again, as a countdown's is.

#include "base/Format.h"

namespace game {

/// Replaces what `out` held, as FormatList would give it. Neither the format nor an argument may lie in `out`.
void FormatListInto(std::string& out, std::string_view format, std::span<const FormatArg> args);

} // namespace game
