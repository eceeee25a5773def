/*
 * Splits text into characters in one pass, with a stack of tints for the open colour tags. At each
 * position ReadTag either takes a whole tag and updates the stack, or reports 0, and then one
 * character is decoded and given the top tint.
 */
#include "engine/canvas/text/RichText.h"

#include "base/Text.h"

namespace game {

namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";
constexpr size_t LongestTag = 32;

std::string_view WithoutQuotes(std::string_view value) {
    // A lone quote is left as it is, since it cannot be both the opening and the closing one.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '\'' || value[0] == '"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Applies the tag that `text` starts with and gives its length; 0 when there is none.
size_t ReadTag(std::string_view text, std::vector<Color>& tints) {
    if (text.starts_with(ClosingTag) && !tints.empty()) {
        tints.pop_back();
        return ClosingTag.size();
    }
    if (!text.starts_with(OpeningTag))
        return 0;
    // The search stops after 32 bytes, so a ">" far off does not complete a tag. In
    // "<color=#FF0000>" it is found at 14, the value is the 7 bytes before it, and the length is
    // 15.
    const size_t end = text.substr(0, LongestTag).find('>');
    if (end == std::string_view::npos)
        return 0;
    const auto tint = Color::Parse(WithoutQuotes(text.substr(OpeningTag.size(), end - OpeningTag.size())));
    if (!tint)
        return 0;
    tints.push_back(*tint);
    return end + 1;
}

} // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, bool richText) {
    std::vector<StyledCharacter> characters;
    ParseText(text, richText, characters);
    return characters;
}

void ParseText(std::string_view text, bool richText, std::vector<StyledCharacter>& characters) {
    characters.clear();
    characters.reserve(text.size());
    std::vector<Color> tints;
    for (size_t offset = 0; offset < text.size();) {
        if (const size_t tagLength = richText ? ReadTag(text.substr(offset), tints) : 0) {
            offset += tagLength;
            continue;
        }
        StyledCharacter& character = characters.emplace_back();
        // Stored before decoding, because NextCodePoint moves the offset on.
        character.offset = static_cast<int>(offset);
        character.code = NextCodePoint(text, offset);
        if (!tints.empty())
            character.tint = tints.back();
    }
}

} // namespace game
