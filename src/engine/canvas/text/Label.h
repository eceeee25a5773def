#pragma once

// Text in the rectangle of a node. It wraps at the rectangle's width and runs over its top and bottom, unless told
// otherwise; see RichText.h for colour tags. Sizes and character boxes are valid right after any change, on a canvas
// or not. Unlike other graphics a label lets the pointer through, until `hittable` is set.

#include "engine/canvas/Alignment.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/TextLayout.h"

#include <memory>
#include <span>
#include <string>

namespace game {

class Font;
class GlyphAtlas;

class Label : public Graphic, public ILayoutSource {
public:
    static void Describe(Class<Label>& c);

    Label() { hittable = false; }

    const std::string& text() const { return content; }
    void SetText(const std::string& text) { AssignText(content, text); }
    /// Null is the system's font.
    Ref<Font> font() const { return ownFont; }
    void SetFont(Ref<Font> font) { AssignText(ownFont, font); }
    int fontSize() const { return emSize; }
    void SetFontSize(int fontSize) { AssignText(emSize, fontSize); }
    bool bold() const { return heavy; }
    void SetBold(bool bold) { AssignShape(heavy, bold); }
    Alignment align() const { return alignment; }
    void SetAlign(Alignment align) { AssignShape(alignment, align); }
    /// A factor on the font's line height.
    float lineSpacing() const { return spacing; }
    void SetLineSpacing(float lineSpacing) { AssignShape(spacing, lineSpacing); }
    /// A label of width zero never wraps.
    bool wrap() const { return wraps; }
    void SetWrap(bool wrap) { AssignShape(wraps, wrap); }
    /// Leaves out the lines, after the first, that do not fit the height.
    bool truncate() const { return truncates; }
    void SetTruncate(bool truncate) { AssignShape(truncates, truncate); }
    bool richText() const { return readsTags; }
    void SetRichText(bool richText) { AssignText(readsTags, richText); }
    /// Characters after which a line may also break inside a word, such as the dot of a name; none by default.
    const std::string& breakAfter() const { return breakCharacters; }
    void SetBreakAfter(const std::string& breakAfter) { AssignText(breakCharacters, breakAfter); }

    /// The width without wrapping.
    float preferredWidth();
    /// The height at the present width; one line for an empty text.
    float preferredHeight();
    int lineCount();

    /// Where the characters that start at the bytes [begin, end) of the shown text lie: one box for each line that they
    /// touch, in the node's space.
    List<Rect> BoxesOf(int begin, int end);
    /// A box of width zero before the character at that byte, or after the last one.
    Rect CaretAt(int offset);
    /// The byte whose caret is nearest to a point in the node's space.
    int OffsetAt(Vector2 point);

    Ref<Texture> texture() const override { return glyphPage; }
    bool AddOnePassRim(const CanvasMesh& front, float width, Color color, CanvasRim& rim) override;
    void SetNaturalSize() override;
    LayoutSize Measure(int axis) override;

protected:
    /// The text as it is laid out, for a subclass with markup of its own, which keeps it until it is asked again.
    /// Asked for once after each change, when it is first needed.
    virtual const std::string& ShownText() { return content; }
    void MarkTextChanged();

    void BuildMesh(CanvasMesh& mesh) override;
    bool SnapsToPixels() const override { return true; }

private:
    /// Of a quad of the mesh.
    struct BuiltGlyph {
        uint32_t glyph;
        Rect rect;
    };
    struct ShownLine {
        std::span<const TextLayout::Character> characters;
        Rect box;
    };

    template <class T>
    void AssignText(T& member, const T& value) {
        textStale |= AssignShape(member, value);
    }

    const std::shared_ptr<FontFace>& Face() const;
    void MeasureText();
    const TextLayout& Lines();
    float LineHeight() const;
    float HeightOf(int lines) const;
    int ShownLineCount();
    /// Kept until the next call, in room that the calls share.
    const List<ShownLine>& ShownLines();
    /// False when the atlas page ran out of room.
    bool AddGlyphs(CanvasMesh& mesh, GlyphAtlas& atlas);

    std::string content;
    Ref<Font> ownFont;
    int emSize = 24;
    float spacing = 1;
    Alignment alignment = Alignment::Left;
    bool heavy = false;
    bool wraps = true;
    bool truncates = false;
    bool readsTags = true;
    std::string breakCharacters;

    bool textStale = true;
    int shownBytes = 0;
    TextLayout layout;
    List<ShownLine> shownLines;
    Ref<Texture> glyphPage;
    List<BuiltGlyph> builtGlyphs;
    int builtPixelSize = 0;
    float builtGlyphScale = 1;
    bool builtBold = false;
};

} // namespace game
