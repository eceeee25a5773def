/*
 * Reads a typeface through FreeType, giving the glyph and width in ems for a character, and a
 * coverage picture of a glyph at a pixel size. Both factories create an empty object, open the
 * face into it and let Adopt check it before it is handed out. Glyph lookups are kept in a map;
 * pictures are drawn anew at each call.
 */
#include "engine/canvas/text/FontFace.h"

#include "base/Error.h"
#include "base/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>

namespace game {

namespace {

constexpr char32_t NoBreakSpace = 0xA0;
constexpr int SpacesPerTab = 4;
constexpr float BoldStrokeInEms = 0.035f;

bool IsInvisible(char32_t code) {
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
    const bool zeroWidth = (code >= 0x200B && code <= 0x200F) || code == 0x2060 || code == 0xFEFF;
    const bool separator = code == 0x2028 || code == 0x2029;
    const bool variationSelector = code >= 0xFE00 && code <= 0xFE0F;
    return control || zeroWidth || separator || variationSelector;
}

} // namespace

FontFace::FontFace() {
    if (FT_Init_FreeType(&library) != 0)
        Throw(ErrorKind::General, "FreeType could not start");
}

FontFace::~FontFace() {
    // This frees the face too. The members are destroyed after it, so fileBytes outlives a face
    // that reads from it.
    FT_Done_FreeType(library);
}

std::unique_ptr<FontFace> FontFace::FromFile(const std::string& path) {
    std::unique_ptr<FontFace> font(new FontFace);
    font->Adopt(FT_New_Face(font->library, path.c_str(), 0, &font->face), path);
    return font;
}

std::unique_ptr<FontFace> FontFace::FromBytes(std::vector<uint8_t> bytes) {
    std::unique_ptr<FontFace> font(new FontFace);
    // FreeType does not copy this buffer, so it must stay unchanged for as long as the face lives.
    font->fileBytes = std::move(bytes);
    const auto size = static_cast<FT_Long>(font->fileBytes.size());
    font->Adopt(FT_New_Memory_Face(font->library, font->fileBytes.data(), size, 0, &font->face), "The data");
    return font;
}

void FontFace::Adopt(int openError, const std::string& source) {
    // The error comes first in the test because a failed open leaves no face to look into.
    if (openError != 0 || !FT_IS_SCALABLE(face) || face->units_per_EM == 0 || face->ascender <= face->descender)
        Throw(ErrorKind::Format, source + " cannot be read as a scalable font");
    const float em = face->units_per_EM;
    emAscent = face->ascender / em;
    emLineHeight = (face->ascender - face->descender) / em;
}

FontFace::Glyph FontFace::GlyphOf(char32_t code) {
    if (const auto known = glyphs.find(code); known != glyphs.end())
        return known->second;

    // Characters that must not show borrow the glyph of the space, so the fallbacks below do not
    // give them a visible mark.
    const bool blank = code == NoBreakSpace || IsInvisible(code);
    Glyph glyph{FT_Get_Char_Index(face, blank ? U' ' : code)};
    if (glyph.index == 0)
        glyph.index = FT_Get_Char_Index(face, ReplacementCharacter);
    if (glyph.index == 0)
        glyph.index = FT_Get_Char_Index(face, U'?');

    // The advance comes in font units: 1024 in a face with 2048 units per em gives 0.5.
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    glyph.advance = static_cast<float>(advance) / face->units_per_EM;
    // A tab becomes four spaces wide and other invisible characters take no width; a no-break
    // space keeps the width of a space.
    if (IsInvisible(code))
        glyph.advance *= code == U'\t' ? SpacesPerTab : 0;
    return glyphs[code] = glyph;
}

FontFace::Bitmap FontFace::Rasterize(uint32_t glyphIndex, int pixelSize, bool bold) {
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    // The strength is in 64ths of a pixel: at 20 pixels, 20 * 64 * 0.035 = 44.8 is cut to 44,
    // about 0.7 pixel. It acts sideways only, and the advance from GlyphOf stays the same.
    if (bold)
        FT_Outline_EmboldenXY(&slot->outline, static_cast<FT_Pos>(pixelSize * 64 * BoldStrokeInEms), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};

    Bitmap bitmap{static_cast<int>(slot->bitmap.width),
                  static_cast<int>(slot->bitmap.rows),
                  slot->bitmap_left,
                  slot->bitmap_top,
                  {}};
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    // Copied row by row, since the pitch may be larger than the width.
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, bitmap.width,
                    bitmap.coverage.begin() + row * bitmap.width);
    return bitmap;
}

} // namespace game
