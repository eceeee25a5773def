/*
 * Packs glyph pictures into a square texture, in shelves that fill from left to right and from top
 * to bottom. Find draws a glyph at its first use and remembers where it lies; FindRim copies such
 * a picture into a second slot with a wider clear border. Both ask FindRoom for a place and then
 * move the cursor past it themselves. When they return null for lack of room, it is up to the
 * caller to call BeginPage, which forgets all pictures and makes earlier Picture pointers invalid.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/text/FontFace.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int FirstPageSize = 512;
constexpr int LargestPageSize = 2048;
/// The clear rim of each picture, which keeps its neighbours out of a filtered sample.
constexpr int Rim = 1;
constexpr size_t BytesPerPixel = 4;
constexpr size_t AlphaByte = 3;

} // namespace

void GlyphAtlas::BeginPage() {
    // Pages grow from 512 to 1024 to 2048 and then stay at that size.
    const int size = texture ? std::min(texture->width * 2, LargestPageSize) : FirstPageSize;
    texture = New<Texture>(size, size);
    texture->name = "Glyphs";
    // Colour is white even where alpha is 0, so filtering at a glyph's edge blends alpha without
    // darkening the colour.
    texture->pixels.assign(BytesPerPixel * size * size, 0xFF);
    uint8_t* pixels = texture->pixels.data();
    for (size_t i = AlphaByte, end = texture->pixels.size(); i < end; i += BytesPerPixel)
        pixels[i] = 0;
    pictures.clear();
    rims.clear();
    digitSets.clear();
    cursorX = shelfY = shelfHeight = 0;
}

bool GlyphAtlas::FindRoom(int width, int height) {
    // On a page 512 wide with the cursor at 500, a box 20 wide goes to x 0 of a new shelf, which
    // begins below the tallest box of the old one.
    if (cursorX + width > texture->width) {
        cursorX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    // Nothing is reserved here: a second call without moving the cursor gives the same place.
    return width <= texture->width && shelfY + height <= texture->height;
}

const GlyphAtlas::Picture* GlyphAtlas::Find(const std::shared_ptr<FontFace>& face, uint32_t glyph, int pixelSize,
                                            bool bold) {
    const GlyphKey key{face, glyph, pixelSize, bold};
    if (const auto known = pictures.find(key); known != pictures.end())
        return &known->second;

    const FontFace::Bitmap bitmap = face->Rasterize(glyph, pixelSize, bold);
    // A blank is remembered as an empty picture, so it takes no room and is not rasterized again.
    // This differs from null, which means a full page.
    if (bitmap.coverage.empty())
        return &pictures[key];
    const int width = bitmap.width + 2 * Rim;
    const int height = bitmap.height + 2 * Rim;
    if (!FindRoom(width, height))
        return nullptr;

    const uint8_t* coverage = bitmap.coverage.data();
    for (int y = 0; y < bitmap.height; ++y) {
        uint8_t* row = texture->pixels.data() + BytesPerPixel * ((shelfY + Rim + y) * texture->width + cursorX + Rim);
        for (int x = 0; x < bitmap.width; ++x)
            row[BytesPerPixel * x + AlphaByte] = *coverage++;
    }
    ++texture->version;

    const auto scaled = [](int x, int y, int w, int h, float unit) {
        return Rect{x * unit, y * unit, w * unit, h * unit};
    };
    // Map entries do not move when others are added, so the returned pointer holds until the next
    // BeginPage.
    Picture& picture = pictures[key];
    // A bitmap of 8 by 12 with left 1 and top 10 gives a box at (0, -3) of 10 by 14: one clear
    // pixel on each side.
    picture.box = scaled(bitmap.left - Rim, bitmap.top + Rim - height, width, height, 1);
    // Pixel rows count down from the top but uv counts up from the bottom, hence the flip. One
    // unit serves both axes because the page is square.
    picture.uv = scaled(cursorX, texture->height - shelfY - height, width, height, 1.0f / texture->width);
    cursorX += width;
    shelfHeight = std::max(shelfHeight, height);
    return &picture;
}

void GlyphAtlas::TakeDigits(const std::shared_ptr<FontFace>& face, int pixelSize, bool bold) {
    // Glyph 0 is only a filler here; the key stands for the whole set of digits.
    const GlyphKey key{face, 0, pixelSize, bold};
    if (std::ranges::find(digitSets, key) != digitSets.end())
        return;
    // Noted before drawing, so that a set which runs out of room is not tried again on this page.
    digitSets.push_back(key);
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        if (!Find(face, face->GlyphOf(digit).index, pixelSize, bold))
            return;
}

} // namespace game

namespace game {

const GlyphAtlas::Picture* GlyphAtlas::FindRim(const std::shared_ptr<FontFace>& face, uint32_t glyph, int pixelSize,
                                               bool bold, float texels) {
    const RimKey key{{face, glyph, pixelSize, bold}, texels};
    if (const auto known = rims.find(key); known != rims.end())
        return &known->second;
    const Picture* front = Find(face, glyph, pixelSize, bold);
    // Written as a negation so that a NaN is turned away too.
    if (!front || front->box.width == 0 || !(texels > 0))
        return nullptr;

    // The glyph's own picture, clear rim and all, with a clear border that keeps the offset samples of the grown
    // quad, and the texels next to them that filtering reads, off the neighbours.
    const int size = texture->width;
    // The uv was made from whole texels, so rounding gives back the exact place of the picture; y0
    // undoes the flip.
    const int x0 = static_cast<int>(std::lround(front->uv.x * size));
    const int frontWidth = static_cast<int>(std::lround(front->uv.width * size));
    const int frontHeight = static_cast<int>(std::lround(front->uv.height * size));
    const int y0 = texture->height - static_cast<int>(std::lround(front->uv.y * size)) - frontHeight;
    // The quad reaches out by `texels` and the sample offset by as much again, plus one texel for
    // filtering. With 1.5 that is 3 + 1 = 4, so a picture of 10 by 14 takes 18 by 22.
    const int border = static_cast<int>(std::ceil(2 * texels)) + 1;
    const int width = frontWidth + 2 * border;
    const int height = frontHeight + 2 * border;
    if (!FindRoom(width, height))
        return nullptr;

    uint8_t* pixels = texture->pixels.data();
    for (int y = 0; y < frontHeight; ++y) {
        const uint8_t* from = pixels + BytesPerPixel * ((y0 + y) * size + x0);
        uint8_t* to = pixels + BytesPerPixel * ((shelfY + border + y) * size + cursorX + border);
        // Alpha is enough, as the rest of the page is already white.
        for (int x = 0; x < frontWidth; ++x)
            to[BytesPerPixel * x + AlphaByte] = from[BytesPerPixel * x + AlphaByte];
    }
    ++texture->version;

    Picture& picture = rims[key];
    picture.box = {front->box.x - texels, front->box.y - texels, front->box.width + 2 * texels,
                   front->box.height + 2 * texels};
    const float unit = 1.0f / static_cast<float>(size);
    picture.uv = {(static_cast<float>(cursorX + border) - texels) * unit,
                  (static_cast<float>(texture->height - shelfY - height + border) - texels) * unit,
                  (static_cast<float>(frontWidth) + 2 * texels) * unit,
                  (static_cast<float>(frontHeight) + 2 * texels) * unit};
    cursorX += width;
    shelfHeight = std::max(shelfHeight, height);
    return &picture;
}

} // namespace game
