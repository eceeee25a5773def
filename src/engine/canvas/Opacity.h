#pragma once

// Which parts of a picture are wholly opaque or wholly transparent, so that the canvas can leave out what an opaque
// piece hides and what a transparent one would not change. A picture is read once, at its own size, and kept until it
// changes or dies.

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
    /// Whether any part of `texture` may count as opaque, without reading it: false for one that repeats or whose
    /// pixels are kept in memory.
    static bool MayBeOpaque(const Texture* texture);
    /// The same for wholly transparent pixels. Plain white is not.
    bool IsClear(const Texture* texture, const Rect& uv);

private:
    /// The pixels of a kind, row by row.
    struct Runs {
        /// Per row from the bottom, where its runs begin in `runs`.
        std::vector<uint32_t> rowStarts;
        /// First and one past the last pixel of each run.
        std::vector<std::pair<uint16_t, uint16_t>> runs;

        void Add(const uint8_t* row, int width, uint8_t alpha);
    };
    struct Reading {
        Weak<Texture> source;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
        Runs opaque;
        Runs clear;
    };

    /// Null where the picture is not read.
    const Reading* ReadingOf(const Texture* texture, const Rect& uv);
    static bool Covers(const Reading& picture, const Runs& runs, const Rect& uv);

    std::map<const Texture*, Reading> pictures;
};

} // namespace game
