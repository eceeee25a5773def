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
    if (texture->repeats || !texture->pixels.empty() || texture->encoded.empty())
        return false;
    constexpr Rect Whole{0, 0, 1, 1};
    if (uv.width < 0 || uv.height < 0 || uv.x < Whole.x || uv.y < Whole.y || uv.right() > Whole.right() ||
        uv.top() > Whole.top())
        return false;
    const Runs& picture = RunsOf(*texture);
    if (picture.width == 0)
        return false;
    // The edge pixels go on beyond the edges.
    const auto clamped = [](float value, int size) { return std::clamp(static_cast<int>(value), 0, size - 1); };
    const int left = clamped(std::floor(uv.x * picture.width - Reach), picture.width);
    const int right = clamped(std::ceil(uv.right() * picture.width + Reach) - 1, picture.width);
    const int bottom = clamped(std::floor(uv.y * picture.height - Reach), picture.height);
    const int top = clamped(std::ceil(uv.top() * picture.height + Reach) - 1, picture.height);
    for (int y = bottom; y <= top; ++y) {
        const auto first = picture.runs.begin() + picture.rowStarts[y];
        const auto last = picture.runs.begin() + picture.rowStarts[y + 1];
        const bool covered =
            std::any_of(first, last, [&](const auto& run) { return run.first <= left && right < run.second; });
        if (!covered)
            return false;
    }
    return true;
}

const Opacity::Runs& Opacity::RunsOf(const Texture& texture) {
    Runs& runs = pictures[&texture];
    if (runs.source && runs.version == texture.version)
        return runs;
    // New, changed, or left by a dead texture at the same address.
    std::erase_if(pictures, [&](const auto& entry) { return &entry.second != &runs && !entry.second.source; });
    runs = {};
    runs.source = const_cast<Texture*>(&texture);
    runs.version = texture.version;
    runs.rowStarts.assign(1, 0);
    if (std::max(texture.width, texture.height) > LargestSide)
        return runs;
    Picture picture;
    try {
        picture = DecodePicture(texture.encoded, 1);
    } catch (const Error&) {
        return runs; // drawing it will say what is wrong
    }
    if (picture.width <= 0 || picture.height <= 0 || std::max(picture.width, picture.height) > LargestSide)
        return runs;
    runs.width = picture.width;
    runs.height = picture.height;
    for (int y = 0; y < picture.height; ++y) {
        // The picture's rows run from the top.
        const uint8_t* row = picture.pixels.data() + static_cast<size_t>(picture.height - 1 - y) * picture.width * 4;
        for (int x = 0; x < picture.width;) {
            if (row[4 * x + 3] != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.width && row[4 * x + 3] == 255)
                ++x;
            runs.runs.emplace_back(static_cast<uint16_t>(start), static_cast<uint16_t>(x));
        }
        runs.rowStarts.push_back(static_cast<uint32_t>(runs.runs.size()));
    }
    return runs;
}

} // namespace game
