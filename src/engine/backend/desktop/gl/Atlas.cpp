/*
 * Packs padded pictures into shelves, which are rows of one height, on square texture pages. Add
 * takes the first shelf that fits, else a new one after the last, else a new page, and returns the
 * place without its padding.
 */
#include "engine/backend/desktop/gl/Atlas.h"

#include <algorithm>
#include <cstring>

namespace game::gl {

namespace {

constexpr int PageSide = 2048;
constexpr int ShelfStep = 16;

// With its edge pixels repeated all round, filtering never reaches a neighbour.
Picture Padded(const Picture& picture) {
    Picture padded{picture.width + 2, picture.height + 2, {}};
    const size_t rowSize = static_cast<size_t>(picture.width) * 4;
    padded.pixels.resize((rowSize + 8) * padded.height);
    for (int y = 0; y < padded.height; ++y) {
        // For a height of 3 the padded rows 0 to 4 read rows 0, 0, 1, 2, 2; the picture must have
        // at least one pixel.
        const uint8_t* from = &picture.pixels[std::clamp(y - 1, 0, picture.height - 1) * rowSize];
        uint8_t* to = &padded.pixels[y * (rowSize + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, rowSize);
        std::memcpy(to + 4 + rowSize, from + rowSize - 4, 4);
    }
    return padded;
}

} // namespace

Region Atlas::Add(const Picture& picture) {
    Picture padded = Padded(picture);
    // Heights round up to a multiple of 16, so that near sizes share shelves: 33 becomes 48.
    Shelf& shelf = ShelfFor(padded.width, (padded.height + ShelfStep - 1) / ShelfStep * ShelfStep);
    const int x = std::exchange(shelf.filled, shelf.filled + padded.width);
    pages.back().Write(x, shelf.y, std::move(padded));

    constexpr float Texel = 1.0f / PageSide;
    return {pages.back().name, {(x + 1) * Texel, (shelf.y + 1) * Texel, picture.width * Texel, picture.height * Texel}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.filled + width <= PageSide)
            return shelf;
    // With no shelf yet, y starts at the page's end, so the first picture opens the first page by
    // the same branch as a full one.
    int y = shelves.empty() ? PageSide : shelves.back().y + shelves.back().height;
    if (y + height > PageSide) {
        pages.emplace_back(PageSide, PageSide);
        shelves.clear();
        y = 0;
    }
    return shelves.emplace_back(Shelf{y, height});
}

} // namespace game::gl
