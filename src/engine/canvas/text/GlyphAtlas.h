#pragma once

#include "base/Ref.h"
#include "engine/math/Shapes.h"

#include <compare>
#include <map>
#include <memory>
#include <vector>

namespace game {

class FontFace;
class Texture;

/// The pictures of the glyphs that labels have needed, white on transparent, on one page of texture. A full page is
/// left as it is to the labels that still draw with it, and a new one is begun; so no mesh ever goes out of date.
class GlyphAtlas final : public Object {
public:
    struct Picture {
        /// In pixels from the pen position; empty for a blank.
        Rect box;
        Rect uv;
    };

    const Ref<Texture>& page() const { return texture; }

    /// Null when the glyph is not on the page and there is no room for it.
    const Picture* Find(const std::shared_ptr<FontFace>& face, uint32_t glyph, int pixelSize, bool bold);
    /// For a glyph on the page: a picture of it again, to be sampled at offsets of up to `texels` in every direction
    /// with nothing else coming in, and the box and uv of its quad grown by `texels` on every side. Null when there is
    /// no room.
    const Picture* FindRim(const std::shared_ptr<FontFace>& face, uint32_t glyph, int pixelSize, bool bold,
                           float texels);
    /// Puts the ten digits of that face, size and weight on the page, once a page: a label that shows a number that
    /// changes (a countdown, a timer, a count) then finds every digit it will show without drawing one in the frame it
    /// first needs it. Stops where the page has no room.
    void TakeDigits(const std::shared_ptr<FontFace>& face, int pixelSize, bool bold);
    void BeginPage();

private:
    struct GlyphKey {
        std::shared_ptr<FontFace> face;
        uint32_t glyph;
        int pixelSize;
        bool bold;

        auto operator<=>(const GlyphKey&) const = default;
    };
    struct RimKey {
        GlyphKey glyph;
        float texels;

        auto operator<=>(const RimKey&) const = default;
    };

    void OnConstructed() override { BeginPage(); }
    /// Moves the cursor to where a box of that size fits.
    bool FindRoom(int width, int height);

    Ref<Texture> texture;
    std::map<GlyphKey, Picture> pictures;
    std::map<RimKey, Picture> rims;
    /// Whose digits are on the page.
    std::vector<GlyphKey> digitSets;
    int cursorX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

} // namespace game
