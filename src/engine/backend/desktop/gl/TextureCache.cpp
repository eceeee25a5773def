/*
 * Answers where on the device a texture's picture lies, uploading it when its entry has no region
 * yet or the texture's version has moved on. Small pictures share the atlas, while large ones and
 * those asked for alone get a surface each. Textures that are drawn into, or that hold no picture
 * data, are shown from their target. Tidy belongs between frames: it counts them, renews an atlas
 * that has grown too far and drops entries that are dead or stale.
 */
#include "engine/backend/desktop/gl/TextureCache.h"

#include "base/Log.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace game::gl {

namespace {

constexpr int SparePages = 3;
// Counted in calls of Tidy, and applied only to entries with a surface of their own.
constexpr int FramesKeptUnused = 1800;
constexpr int LargestRaster = 4096;

// Few steps, so that an animated scale rasterises only a few times. A drawing with many shapes is shown less sharp
// rather than holding the frame up.
float RasterScale(const Texture& texture, const PictureInfo& picture, float zoom) {
    // Takes the first step that reaches 95% of the zoom: 1.04 gives 1.0, but 1.1 needs 1.045 and
    // gives 1.5. The first step is taken untested, so even a huge drawing gets 0.25, and a zoom
    // beyond the last step gets 8 at most.
    float chosen = 0;
    for (const float scale : {0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 6.0f, 8.0f}) {
        if (chosen > 0 &&
            (std::max(texture.width, texture.height) * scale > LargestRaster || !IsAffordable(picture, scale)))
            break;
        chosen = scale;
        if (scale >= zoom * 0.95f)
            break;
    }
    return chosen;
}

Picture WhitePixel() {
    return {1, 1, Bytes(4, 255)};
}

Picture PictureOf(const Texture& texture, float scale) {
    // This single pixel remains the answer when decoding fails or the pixels do not number width
    // times height times 4 bytes.
    Picture picture{1, 1, Bytes(4)};
    RunGuarded(texture.name, [&] {
        if (texture.pixels.empty())
            picture = DecodePicture(texture.encoded, scale);
        else if (texture.pixels.size() == static_cast<size_t>(texture.width) * texture.height * 4)
            picture = {texture.width, texture.height, texture.pixels};
    });
    return picture;
}

} // namespace

TextureCache::TextureCache() {
    white.Write(0, 0, WhitePixel());
}

Region TextureCache::Get(Texture* texture, float zoom, bool alone) {
    if (!texture) {
        if (!whiteInAtlas)
            whiteInAtlas = atlas.Add(WhitePixel());
        return alone ? Region{white.name, {0, 0, 1, 1}, true} : *whiteInAtlas;
    }
    // The entry under scale 0 holds the target and a drawing's measurements, whatever scale is
    // asked for.
    Entry& common = EntryOf(*texture, 0, false);
    if (common.target || (texture->pixels.empty() && texture->encoded.empty()))
        return {TargetOf(*texture).surface.name};

    // Pixels in memory may change, and room in the atlas is not given back.
    alone = alone || !texture->pixels.empty();
    // Pictures that do not scale all use 1, so a changing zoom adds no entries for them.
    const float scale = common.scalable ? RasterScale(*texture, common.picture, zoom) : 1;
    Entry& entry = EntryOf(*texture, scale, alone);
    if (entry.region.texture == 0 || entry.version != texture->version)
        Upload(entry, *texture, scale, alone);
    return entry.region;
}

Target& TextureCache::TargetOf(Texture& texture) {
    // A map does not move its entries, so the reference handed out holds until Tidy erases this
    // one.
    std::optional<Target>& target = EntryOf(texture, 0, false).target;
    if (!target) {
        const auto* drawn = dynamic_cast<const RenderTexture*>(&texture);
        target.emplace(std::clamp(texture.width, 1, Picture::MaxSide), std::clamp(texture.height, 1, Picture::MaxSide),
                       drawn ? drawn->antiAliasing : 1);
    }
    return *target;
}

TextureCache::Entry& TextureCache::EntryOf(Texture& texture, float scale, bool alone) {
    // The key is only an address, which a new texture may reuse; the weak `source` tells the two
    // apart.
    Entry& entry = entries[{&texture, scale, alone}];
    if (!entry.source) { // new, or left by a dead texture at the same address
        entry = {};
        entry.source = &texture;
        entry.scalable = IsScalablePicture(texture.encoded);
        if (entry.scalable && scale == 0) {
            try {
                entry.picture = MeasurePicture(texture.encoded);
            } catch (const Error&) {
                // Decoding it will say what is wrong.
            }
        }
    }
    entry.lastUsed = frame;
    return entry;
}

void TextureCache::Upload(Entry& entry, const Texture& texture, float scale, bool alone) {
    Picture picture = PictureOf(texture, scale);
    // Noted even for a damaged picture, so it is not decoded again until the version changes.
    entry.version = texture.version;
    if (!alone && std::max(picture.width, picture.height) <= Atlas::MaxPictureSide) {
        entry.region = atlas.Add(picture);
        return;
    }
    // A surface of the right size is written over, so pixels that change often do not cost a new
    // one each time.
    if (!entry.surface || entry.surface->width != picture.width || entry.surface->height != picture.height)
        entry.surface.emplace(picture.width, picture.height);
    bool solid = true;
    // Looks at every fourth byte, the alpha, and stops at the first pixel that is not fully
    // opaque.
    for (size_t alpha = 3; alpha < picture.pixels.size() && solid; alpha += 4)
        solid = picture.pixels[alpha] == 255;
    entry.surface->Write(0, 0, std::move(picture));
    entry.region = {entry.surface->name, {0, 0, 1, 1}, solid};
}

void TextureCache::Tidy() {
    // What one frame needs is no waste, however much it is.
    if (pageLimit == 0 && atlas.pageCount() > 0)
        pageLimit = atlas.pageCount() + SparePages;
    // If the first count was 2 pages, the limit is 5 and the sixth page brings the renewal.
    const bool renewAtlas = atlas.pageCount() > pageLimit;
    if (renewAtlas) {
        atlas = {};
        whiteInAtlas.reset();
        // Zero makes a later Tidy set the limit afresh from the pages then in use.
        pageLimit = 0;
    }
    ++frame;
    std::erase_if(entries, [&](const auto& item) {
        const Entry& entry = item.second;
        // An entry with a target stays as long as its texture lives, however long it lies unused.
        if (!entry.source || entry.target)
            return !entry.source;
        // Without a surface, an entry may point into the old atlas, so it goes with it and does
        // not age.
        return entry.surface ? frame - entry.lastUsed > FramesKeptUnused : renewAtlas;
    });
}

} // namespace game::gl
