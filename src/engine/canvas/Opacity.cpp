#include "engine/canvas/Opacity.h"

#include "base/Error.h"
#include "engine/assets/Texture.h"
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// How far filtering may reach past the edge of a region, in pixels of the picture at its own size: half a pixel of
/// the picture drawn at a quarter of its size, and a pixel more for the edges of shapes that fall elsewhere at another.
constexpr float Reach = 3;
/// Larger pictures are not read: the backdrops that would hide the most are photographs, which seldom are.
constexpr int LargestSide = 2048;

} // namespace

bool Opacity::IsOpaque(const Texture* texture, const Rect& uv) {
    if (!texture)
        return true;
    const Reading* picture = ReadingOf(texture, uv);
    return picture && Covers(*picture, picture->opaque, uv);
}

bool Opacity::MayBeOpaque(const Texture* texture) {
    return !texture || (!texture->repeats && texture->pixels.empty() && !texture->encoded.empty());
}

bool Opacity::IsClear(const Texture* texture, const Rect& uv) {
    const Reading* picture = texture ? ReadingOf(texture, uv) : nullptr;
    return picture && Covers(*picture, picture->clear, uv);
}

const Opacity::Reading* Opacity::ReadingOf(const Texture* texture, const Rect& uv) {
    if (!MayBeOpaque(texture))
        return nullptr;
    constexpr Rect Whole{0, 0, 1, 1};
    if (uv.width < 0 || uv.height < 0 || uv.x < Whole.x || uv.y < Whole.y || uv.right() > Whole.right() ||
        uv.top() > Whole.top())
        return nullptr;

    Reading& reading = pictures[texture];
    if (reading.source && reading.version == texture->version)
        return reading.width > 0 ? &reading : nullptr;
    // New, changed, or left by a dead texture at the same address.
    std::erase_if(pictures, [&](const auto& entry) { return &entry.second != &reading && !entry.second.source; });
    reading = {};
    reading.source = const_cast<Texture*>(texture);
    reading.version = texture->version;
    if (std::max(texture->width, texture->height) > LargestSide)
        return nullptr;
    Picture picture;
    try {
        picture = DecodePicture(texture->encoded, 1);
    } catch (const Error&) {
        return nullptr; // drawing it will say what is wrong
    }
    if (picture.width <= 0 || picture.height <= 0 || std::max(picture.width, picture.height) > LargestSide)
        return nullptr;
    reading.width = picture.width;
    reading.height = picture.height;
    reading.opaque.rowStarts.assign(1, 0);
    reading.clear.rowStarts.assign(1, 0);
    for (int y = 0; y < picture.height; ++y) {
        // The picture's rows run from the top.
        const uint8_t* row = picture.pixels.data() + static_cast<size_t>(picture.height - 1 - y) * picture.width * 4;
        reading.opaque.Add(row, picture.width, 255);
        reading.clear.Add(row, picture.width, 0);
    }
    return &reading;
}

void Opacity::Runs::Add(const uint8_t* row, int width, uint8_t alpha) {
    constexpr int AlphaByte = 3;
    for (int x = 0; x < width;) {
        if (row[4 * x + AlphaByte] != alpha) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width && row[4 * x + AlphaByte] == alpha)
            ++x;
        runs.emplace_back(static_cast<uint16_t>(start), static_cast<uint16_t>(x));
    }
    rowStarts.push_back(static_cast<uint32_t>(runs.size()));
}

bool Opacity::Covers(const Reading& picture, const Runs& runs, const Rect& uv) {
    // The edge pixels go on beyond the edges.
    const auto clamped = [](float value, int size) { return std::clamp(static_cast<int>(value), 0, size - 1); };
    const int left = clamped(std::floor(uv.x * picture.width - Reach), picture.width);
    const int right = clamped(std::ceil(uv.right() * picture.width + Reach) - 1, picture.width);
    const int bottom = clamped(std::floor(uv.y * picture.height - Reach), picture.height);
    const int top = clamped(std::ceil(uv.top() * picture.height + Reach) - 1, picture.height);
    for (int y = bottom; y <= top; ++y) {
        const auto first = runs.runs.begin() + runs.rowStarts[y];
        const auto last = runs.runs.begin() + runs.rowStarts[y + 1];
        if (std::none_of(first, last, [&](const auto& run) { return run.first <= left && right < run.second; }))
            return false;
    }
    return true;
}

} // namespace game
