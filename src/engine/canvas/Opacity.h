#pragma once

// Which parts of a picture are wholly opaque, so that the canvas can leave out what an opaque piece hides. A picture is
// read once, at its own size, and kept until it changes or dies.

#include "base/List.h"
#include "base/Ref.h"
#include "engine/math/Shapes.h"

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class Texture;

class Opacity final : public Object {
public:
    /// Whether every pixel drawn from `uv` (0 to 1 from the lower left corner) is opaque, also where filtering reaches
    /// beyond it, at any size the picture is drawn at. Null is plain white, which is. A picture that repeats, or whose
    /// pixels are kept in memory (and so may change), counts as not opaque.
    bool IsOpaque(const Texture* texture, const Rect& uv);

private:
    struct Runs {
        Weak<Texture> source;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
        /// Per row from the bottom, where its runs of opaque pixels begin in `runs`.
        std::vector<uint32_t> rowStarts;
        /// First and one past the last pixel of each run.
        std::vector<std::pair<uint16_t, uint16_t>> runs;
    };

    const Runs& RunsOf(const Texture& texture);

    std::map<const Texture*, Runs> pictures;
};

} // namespace game
