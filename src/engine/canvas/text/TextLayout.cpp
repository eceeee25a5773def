#include "engine/canvas/text/TextLayout.h"

#include "base/Text.h"
#include "engine/canvas/text/FontFace.h"

#include <linebreak.h>

#include <algorithm>
#include <type_traits>

static_assert(std::is_same_v<utf32_t, uint32_t>, "the layout keeps the line breaker's codes as uint32_t");

namespace game {

namespace {

// A label that was given its own preferred width must not wrap because of rounding.
constexpr float WidthTolerance = 0.01f;

bool IsLineEnd(char32_t code) {
    return code == U'\n' || code == U'\r' || code == 0x85 || code == 0x2028 || code == 0x2029;
}

bool HangsOver(char32_t code) {
    return code == U' ' || IsLineEnd(code);
}

bool IsRegionalIndicator(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

// The line breaker stops at U+FFFF, which it takes for the end of the text, and has no rules for the letters that
// make up flags. It is shown a character that breaks alike in their place: a noncharacter that it knows, and an
// ideograph for a flag's letter, as emoji break like ideographs. The text keeps its own characters.

utf32_t AsTheBreakerTakesIt(char32_t code) {
    if (code == 0xFFFF)
        return 0xFFFE;
    if (IsRegionalIndicator(code))
        return U'\u4E00';
    return code;
}

// Two letters of a flag stay together, counted from the first of a run.
void KeepFlagsWhole(const std::vector<TextLayout::Character>& placed, std::vector<char>& breaks) {
    bool pairOpen = false;
    for (size_t i = 0; i + 1 < placed.size(); ++i) {
        pairOpen = IsRegionalIndicator(placed[i].code) && !pairOpen;
        if (pairOpen && IsRegionalIndicator(placed[i + 1].code))
            breaks[i] = LINEBREAK_NOBREAK;
    }
}

bool IsAmong(char32_t code, std::string_view characters) {
    for (size_t at = 0; at < characters.size();)
        if (NextCodePoint(characters, at) == code)
            return true;
    return false;
}

// After one of the characters a line may break where the breaker forbids it. Before a space it changes nothing, as a
// space at a line's end hangs over it and the line breaks after the space.
void AllowBreaksAfter(std::string_view characters, const std::vector<TextLayout::Character>& placed,
                      std::vector<char>& breaks) {
    if (characters.empty())
        return;
    for (size_t i = 0; i + 1 < placed.size(); ++i)
        if (breaks[i] == LINEBREAK_NOBREAK && IsAmong(placed[i].code, characters))
            breaks[i] = LINEBREAK_ALLOWBREAK;
}

} // namespace

void TextLayout::SetText(std::string_view text, bool richText, FontFace& face, float fontSize,
                         std::string_view breakAfter) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);

    ParseText(text, richText, styled);
    codes.clear();
    codes.reserve(styled.size());
    placed.clear();
    formedLines.clear();
    for (const StyledCharacter& character : styled) {
        const FontFace::Glyph glyph = face.GlyphOf(character.code);
        placed.push_back({character, glyph.index, 0, glyph.advance * fontSize});
        codes.push_back(AsTheBreakerTakesIt(character.code));
    }
    breaks.resize(codes.size());
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    KeepFlagsWhole(placed, breaks);
    AllowBreaksAfter(breakAfter, placed, breaks);

    widestParagraph = 0;
    float x = 0;
    for (int i = 0; i < std::ssize(placed); ++i) {
        x += placed[i].advance;
        widestParagraph = std::max(widestParagraph, x);
        if (EndsParagraph(i))
            x = 0;
    }
}

void TextLayout::Wrap(float width) {
    if (!formedLines.empty() && width == wrappedAt)
        return;
    wrappedAt = width;
    formedLines.clear();

    const int count = static_cast<int>(placed.size());
    for (int begin = 0; begin < count;) {
        const int end = EndOfLine(begin, width + WidthTolerance);
        AddLine(begin, end, end < count && !EndsParagraph(end - 1));
        begin = end;
    }
    if (count == 0 || EndsParagraph(count - 1))
        AddLine(count, count, false);
}

int TextLayout::EndOfLine(int begin, float width) const {
    int lastBreak = begin;
    float x = 0;
    for (int i = begin; i < std::ssize(placed); ++i) {
        x += placed[i].advance;
        if (x > width && i > begin && !HangsOver(placed[i].code))
            return lastBreak > begin ? lastBreak : i;
        if (EndsParagraph(i))
            return i + 1;
        if (breaks[i] == LINEBREAK_ALLOWBREAK)
            lastBreak = i + 1;
    }
    return static_cast<int>(placed.size());
}

void TextLayout::AddLine(int begin, int end, bool wrapped) {
    Line line{begin, end, 0};
    float x = 0;
    for (int i = begin; i < end; ++i) {
        placed[i].x = x;
        x += placed[i].advance;
        if (!wrapped || !HangsOver(placed[i].code))
            line.width = x;
    }
    formedLines.push_back(line);
}

bool TextLayout::EndsParagraph(int index) const {
    // The library also reports a forced break after the last character, whatever that is.
    return breaks[index] == LINEBREAK_MUSTBREAK && IsLineEnd(placed[index].code);
}

} // namespace game
