#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/text/FontFace.h"

#include <linebreak.h>

#include <algorithm>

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

} // namespace

void TextLayout::SetText(std::string_view text, bool richText, FontFace& face, float fontSize) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);

    const std::vector<StyledCharacter> styled = ParseText(text, richText);
    std::vector<utf32_t> codes;
    codes.reserve(styled.size());
    placed.clear();
    formedLines.clear();
    for (const StyledCharacter& character : styled) {
        const FontFace::Glyph glyph = face.GlyphOf(character.code);
        placed.push_back({character, glyph.index, 0, glyph.advance * fontSize});
        codes.push_back(character.code);
    }
    breaks.resize(codes.size());
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());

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
