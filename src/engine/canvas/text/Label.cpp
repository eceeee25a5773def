/*
 * Lays out a string in a node's rectangle and builds one quad for each visible glyph, with
 * pictures from the shared GlyphAtlas. Work is done on demand: MeasureText runs again only when
 * textStale is set, Lines wraps the result at the node's present width, and ShownLines places the
 * lines in the node's space. Mesh building, caret lookup and hit testing all start from
 * ShownLines, so they agree on where characters lie. AddOnePassRim later relies on what the last
 * mesh build recorded.
 */
#include "engine/canvas/text/Label.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/FontFace.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

/// Larger glyphs are stretched from this size.
constexpr float LargestGlyphPixels = 192;
/// Enough to reach an empty page of the largest size.
constexpr int MostNewPages = 2;

} // namespace

// Text, font, size, tags and break characters are set through AssignText, which can mark the
// measured text stale. Weight, alignment, spacing, wrapping and truncation come into play after
// measuring, so their setters leave it valid.
void Label::Describe(Class<Label>& c) {
    c.Base<Graphic>();
    c.Property<&Label::text, &Label::SetText>();
    c.Property<&Label::font, &Label::SetFont>();
    c.Property<&Label::fontSize, &Label::SetFontSize>().Named("size");
    c.Property<&Label::bold, &Label::SetBold>();
    c.Property<&Label::align, &Label::SetAlign>();
    c.Property<&Label::lineSpacing, &Label::SetLineSpacing>();
    c.Property<&Label::wrap, &Label::SetWrap>();
    c.Property<&Label::truncate, &Label::SetTruncate>();
    c.Property<&Label::richText, &Label::SetRichText>();
    c.Property<&Label::breakAfter, &Label::SetBreakAfter>();
}

// For a change that no setter sees, such as new markup in a subclass: both the measured text and
// the mesh must be made again.
void Label::MarkTextChanged() {
    textStale = true;
    MarkMeshChanged();
}

const std::shared_ptr<FontFace>& Label::Face() const {
    return ownFont ? ownFont->face : Font::SystemFace();
}

void Label::MeasureText() {
    if (!textStale)
        return;
    const std::string& shown = ShownText();
    // A negative size is measured as 0.
    layout.SetText(shown, readsTags, *Face(), static_cast<float>(std::max(emSize, 0)), breakCharacters);
    shownBytes = static_cast<int>(shown.size());
    // Cleared last, so that a throw above leaves the text to be measured again.
    textStale = false;
}

const TextLayout& Label::Lines() {
    MeasureText();
    const float width = node()->size().x;
    // Wrapped at every call, because the node's width can change without textStale being set.
    layout.Wrap(wraps && width > 0 ? width : std::numeric_limits<float>::infinity());
    return layout;
}

float Label::LineHeight() const {
    return Face()->lineHeight() * static_cast<float>(std::max(emSize, 0));
}

float Label::HeightOf(int lines) const {
    // Spacing counts only between lines: three lines of height 30 at spacing 1.5 take 30 * (1 + 2
    // * 1.5) = 120.
    return LineHeight() * (1 + static_cast<float>(lines - 1) * spacing);
}

float Label::preferredWidth() {
    MeasureText();
    return layout.naturalWidth();
}

float Label::preferredHeight() {
    return HeightOf(lineCount());
}

int Label::lineCount() {
    return static_cast<int>(Lines().lines().size());
}

int Label::ShownLineCount() {
    // Keeps a rounding error from dropping a line in a node that is exactly as high as its text.
    constexpr float Tolerance = 0.01f;
    int count = lineCount();
    // With a line height of 30, spacing 1 and a node 70 high, three lines need 90 and are cut to
    // two, which need 60. The first line stays however low the node is.
    while (truncates && count > 1 && HeightOf(count) > node()->size().y + Tolerance)
        --count;
    return count;
}

void Label::SetNaturalSize() {
    // The width must be set first, since the height follows from wrapping at the node's present
    // width.
    node()->SetSize(0, preferredWidth());
    node()->SetSize(1, preferredHeight());
}

LayoutSize Label::Measure(int axis) {
    // The height is for the width the node has now, so a layout has to settle the width before it
    // asks for axis 1.
    return {.preferred = axis == 0 ? preferredWidth() : preferredHeight()};
}

const List<Label::ShownLine>& Label::ShownLines() {
    const Rect& rect = node()->rect();
    const Vector2 share = LeadingShare(alignment);
    // This call also measures and wraps the text, so it must come before layout.lines() is read
    // below.
    const int count = ShownLineCount();
    // In a rectangle from 0 to 100, two lines of 30 leave 40 free. With a share of 0.5 the first
    // line's bottom is at 100 - 20 - 30 = 50 and the second's at 20. Text that is too high makes
    // the free part negative and runs over the edges in the same shares.
    float bottom = rect.top() - (rect.height - HeightOf(count)) * share.y - LineHeight();

    shownLines.Clear();
    for (const TextLayout::Line& line : std::span(layout.lines()).first(count)) {
        shownLines.Add({std::span(layout.characters()).subspan(line.begin, line.end - line.begin),
                        {rect.x + (rect.width - line.width) * share.x, bottom, line.width, LineHeight()}});
        bottom -= LineHeight() * spacing;
    }
    return shownLines;
}

List<Rect> Label::BoxesOf(int begin, int end) {
    List<Rect> boxes;
    for (const auto& [characters, box] : ShownLines()) {
        // The binary search needs the offsets within a line to be ascending. A character belongs
        // to the range by its first byte: with characters at 0, 3 and 6, the range [1, 6) takes
        // only the one at 3.
        const auto first = std::ranges::lower_bound(characters, begin, {}, &TextLayout::Character::offset);
        const auto after = std::ranges::lower_bound(characters, end, {}, &TextLayout::Character::offset);
        if (first < after)
            boxes.Add({box.x + first->x, box.y, after[-1].x + after[-1].advance - first->x, box.height});
    }
    return boxes;
}

Rect Label::CaretAt(int offset) {
    const List<ShownLine>& lines = ShownLines();
    // An offset inside a character or a tag goes on to the next character shown. One past the last
    // shown character, as with truncated lines, gives the end of the last line.
    for (const auto& [characters, box] : lines)
        for (const TextLayout::Character& character : characters)
            if (character.offset >= offset)
                return {box.x + character.x, box.y, 0, box.height};
    const Rect& last = lines.Last().box;
    return {last.right(), last.y, 0, last.height};
}

int Label::OffsetAt(Vector2 point) {
    const List<ShownLine>& lines = ShownLines();
    // Lines run from top to bottom, so the first whose bottom is not above the point is the one. A
    // point over the text takes the first line, one under it the last.
    const int below = lines.FindIndex([&](const ShownLine& line) { return point.y >= line.box.y; });
    const ShownLine& line = below < 0 ? lines.Last() : lines[below];
    for (const TextLayout::Character& character : line.characters)
        if (point.x < line.box.x + character.x + character.advance / 2)
            return character.offset;
    // Past the end of an earlier line the last character's own offset is given, as CaretAt would
    // place any later byte on a following line.
    return &line == &lines.Last() ? shownBytes : line.characters.back().offset;
}

void Label::BuildMesh(CanvasMesh& mesh) {
    builtGlyphs.Clear();
    // AddGlyphs divides by the size, so zero must not get through.
    if (emSize <= 0 || Lines().characters().empty())
        return;
    GlyphAtlas& atlas = Engine::Service<GlyphAtlas>();
    // All quads must lie on one page, as a label has a single texture, so a full page means
    // starting over on a new one. There are at most three tries; if the last fails too, the mesh
    // keeps the quads that fitted.
    for (int newPages = 0; !AddGlyphs(mesh, atlas) && newPages < MostNewPages; ++newPages) {
        atlas.BeginPage();
        mesh.Clear();
        builtGlyphs.Clear();
    }
    glyphPage = atlas.page();
}

bool Label::AddGlyphs(CanvasMesh& mesh, GlyphAtlas& atlas) {
    const auto size = static_cast<float>(emSize);
    // Size 24 at a pixel scale of 2 gives 48-pixel glyphs; size 200 would give 400, so the scale
    // falls to 0.96 and the glyphs to 192.
    const float scale = std::min(pixelScale(), LargestGlyphPixels / size);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    const bool emboldened = heavy || (ownFont && ownFont->bold);
    // Kept for AddOnePassRim, which must look up the same pictures as this mesh uses.
    builtPixelSize = pixelSize;
    builtGlyphScale = scale;
    builtBold = emboldened;

    bool digits = false;
    for (const auto& [characters, box] : ShownLines()) {
        // Baseline and pen are rounded in glyph pixels and divided by the scale afterwards, which
        // keeps the texels of a picture in step with whole pixels.
        const float baseline = std::round((box.top() - Face()->ascent() * size) * scale);
        for (const TextLayout::Character& character : characters) {
            const GlyphAtlas::Picture* picture = atlas.Find(Face(), character.glyph, pixelSize, emboldened);
            if (!picture)
                return false;
            digits = digits || (character.code >= U'0' && character.code <= U'9');
            // Blanks get neither a quad nor an entry in builtGlyphs, so that entry i always
            // describes quad i.
            if (picture->box.width == 0)
                continue;
            const Vector2 pen{std::round((box.x + character.x) * scale), baseline};
            // A tag's own alpha is multiplied by the label's: 0.5 in each gives 0.25.
            const Color shade = character.tint ? character.tint->WithAlpha(character.tint->a * alpha()) : color();
            const Rect rect = Rect::FromCorners((pen + picture->box.min()) / scale, (pen + picture->box.max()) / scale);
            mesh.AddRect(rect, picture->uv, shade);
            builtGlyphs.Add({character.glyph, rect});
        }
    }
    // A text with a digit is most often a number that changes (a countdown, a count): its other digits are drawn now,
    // with the first, rather than each in the frame that first shows it.
    if (digits)
        atlas.TakeDigits(Face(), pixelSize, emboldened);
    return true;
}

// Each glyph's rim quad is its quad grown by the width, on a picture of its own that leaves room for the offsets.
bool Label::AddOnePassRim(const CanvasMesh& front, float width, Color color, CanvasRim& rim) {
    GlyphAtlas& atlas = Engine::Service<GlyphAtlas>();
    const int count = builtGlyphs.Count();
    // A modifier that ran before may have changed the quads' places or number.
    if (count == 0 || glyphPage != atlas.page() || front.vertices.Count() != 4 * count ||
        front.indices.Count() != 6 * count)
        return false;
    // From node units to texels of the atlas: a width of 2 at scale 1.5 is 3 texels.
    const float texels = width * builtGlyphScale;
    rim.vertices.Reserve(4 * count);
    rim.indices.Reserve(6 * count);
    for (int i = 0; i < count; ++i) {
        constexpr int QuadOrder[] = {0, 1, 2, 2, 3, 0};
        for (int k = 0; k < 6; ++k)
            if (front.indices[6 * i + k] != 4 * i + QuadOrder[k])
                return false;
        const CanvasVertex* corners = &front.vertices[4 * i];
        const Rect& rect = builtGlyphs[i].rect;
        // The copies take each corner's alpha, which one quad can only do where all four agree.
        const float alpha = corners[0].color.a;
        // Opposite corners are enough to tell whether the quad still lies where it was built. An
        // exact comparison works because untouched corners hold the very values of rect.
        if (corners[3].position != Vector3(rect.min()) || corners[1].position != Vector3(rect.max()) ||
            corners[1].color.a != alpha || corners[2].color.a != alpha || corners[3].color.a != alpha)
            return false;
        const GlyphAtlas::Picture* picture =
            atlas.FindRim(Face(), builtGlyphs[i].glyph, builtPixelSize, builtBold, texels);
        if (!picture || glyphPage != atlas.page())
            return false;
        const Rect grown{rect.x - width, rect.y - width, rect.width + 2 * width, rect.height + 2 * width};
        const Rect& uv = picture->uv;
        const Color shade = color.WithAlpha(color.a * alpha);
        // Indices start after the vertices already in the rim.
        const int first = rim.vertices.Count();
        for (const int k : QuadOrder)
            rim.indices.Add(first + k);
        // In the corners' order of `CanvasMesh::AddRect`.
        rim.vertices.Add({{grown.x, grown.top(), 0}, {uv.x, uv.top()}, shade});
        rim.vertices.Add({grown.max(), uv.max(), shade});
        rim.vertices.Add({{grown.right(), grown.y, 0}, {uv.right(), uv.y}, shade});
        rim.vertices.Add({grown.min(), uv.min(), shade});
    }
    // Set only once all glyphs are done; a return of false may leave some quads in the rim.
    rim.texels = texels;
    return true;
}

} // namespace game
