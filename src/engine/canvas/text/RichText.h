#pragma once

// Turns the UTF-8 of a label into the characters that are shown.
//
// `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=red>` and the same values in single or double quotes tint the text up
// to the matching `</color>`; tags nest. Anything else in angle brackets, a tag with a colour that cannot be read and a
// `</color>` that closes nothing are ordinary text. Bytes that are not UTF-8 become U+FFFD.

#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace game {

struct StyledCharacter {
    char32_t code = 0;
    /// Where the character starts in the source text, in bytes, markup included.
    int offset = 0;
    std::optional<Color> tint;
};

/// Without `richText` no tags are recognised.
std::vector<StyledCharacter> ParseText(std::string_view text, bool richText);
/// The same into `characters`, whose room is kept for the next text.
void ParseText(std::string_view text, bool richText, std::vector<StyledCharacter>& characters);

} // namespace game
