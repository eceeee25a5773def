#pragma once

// Breaks a text into lines and gives every character its place along its line. Lines break where Unicode allows it:
// between words, between Chinese characters, never before closing punctuation. A word that is wider than a whole line
// is cut. Spaces at a break hang over the edge and do not count towards the line's width. A text may name characters
// after which a line may break as well, inside a word (a name's dot).

#include "engine/canvas/text/RichText.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

class FontFace;

class TextLayout {
public:
    struct Character : StyledCharacter {
        uint32_t glyph = 0;
        /// From the start of its line.
        float x = 0;
        float advance = 0;
    };

    /// The characters [begin, end).
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
    };

    /// Measures the text. `Wrap` must follow before lines are read. A line may also break after any character of
    /// `breakAfter` (UTF-8), inside a word.
    void SetText(std::string_view text, bool richText, FontFace& face, float fontSize,
                 std::string_view breakAfter = {});

    /// Forms the lines; costs nothing when neither text nor width changed. There is always at least one line.
    void Wrap(float width);

    const std::vector<Character>& characters() const { return placed; }
    const std::vector<Line>& lines() const { return formedLines; }

    /// The width that the text needs in order not to wrap.
    float naturalWidth() const { return widestParagraph; }

private:
    int EndOfLine(int begin, float width) const;
    void AddLine(int begin, int end, bool wrapped);
    bool EndsParagraph(int index) const;

    std::vector<Character> placed;
    // Kept from one text to the next, so that a text that changes often takes no new memory.
    std::vector<StyledCharacter> styled;
    std::vector<uint32_t> codes; // as the line breaker takes them
    std::vector<char> breaks;
    std::vector<Line> formedLines;
    float widestParagraph = 0;
    float wrappedAt = 0;
};

} // namespace game
