#pragma once

// Brings textures onto the device when they are first drawn, and lets them go when they have died or lain unused.
// Drawings are rasterised at about the size they appear in, so they stay sharp in a window of any size.

#include "engine/assets/Texture.h"
#include "engine/backend/desktop/gl/Atlas.h"

#include <map>
#include <optional>
#include <tuple>

namespace game::gl {

class TextureCache {
public:
    TextureCache();

    /// `texture` null is white. `zoom` is screen pixels to a pixel of the texture. With `alone` the picture has its
    /// surface to itself, as repeating and reading beyond its edges need. A damaged picture is logged once, and clear.
    Region Get(Texture* texture, float zoom, bool alone);
    Target& TargetOf(Texture& texture);

    /// Between frames: regions given out before are void.
    void Tidy();

private:
    struct Entry {
        Weak<Texture> source;
        uint32_t version = 0;
        int lastUsed = 0;
        bool scalable = false;
        PictureInfo picture; // of a drawing, under scale 0
        Region region;
        std::optional<Surface> surface;
        std::optional<Target> target;
    };

    Entry& EntryOf(Texture& texture, float scale, bool alone);
    void Upload(Entry& entry, const Texture& texture, float scale, bool alone);

    /// By texture, scale and `alone`. Under scale 0 is what holds for all scales.
    std::map<std::tuple<const Texture*, float, bool>, Entry> entries;
    Atlas atlas;
    Surface white{1, 1};
    std::optional<Region> whiteInAtlas;
    int frame = 0;
    int pageLimit = 0;
};

} // namespace game::gl
