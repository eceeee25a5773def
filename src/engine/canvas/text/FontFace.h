#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace game {

/// One typeface, read by FreeType. Measures are in ems and unhinted, so a text breaks into the same lines at every
/// window size.
class FontFace {
public:
    struct Glyph {
        uint32_t index = 0;
        float advance = 0;
    };

    /// Coverage, top row first. `left` and `top` lead from the pen position to the top-left corner, y up.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<uint8_t> coverage;
    };

    /// Both throw when the data is not a scalable font.
    static std::unique_ptr<FontFace> FromFile(const std::string& path);
    static std::unique_ptr<FontFace> FromBytes(std::vector<uint8_t> bytes);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    float ascent() const { return emAscent; }
    float lineHeight() const { return emLineHeight; }

    /// A character that the face lacks gives its replacement glyph.
    Glyph GlyphOf(char32_t code);
    Bitmap Rasterize(uint32_t glyphIndex, int pixelSize, bool bold);

private:
    FontFace();
    void Adopt(int openError, const std::string& source);

    std::vector<uint8_t> fileBytes;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    float emAscent = 0;
    float emLineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace game
