#pragma once

#include "base/Enum.h"
#include "base/List.h"
#include "base/Object.h"
#include "engine/math/Color.h"

namespace game {

GAME_ENUM(E_DrawDirection, Vertical, Horizontal);

/// A colour for each position from 0 to 1, blended between keys and flat beyond the outermost. Keys are in order of
/// time. Without colour keys it is white, and without alpha keys opaque.
class ColorGradient final : public Object {
public:
    static void Describe(Class<ColorGradient>& c);

    struct ColorKey {
        static void Describe(Class<ColorKey>& c);

        float time = 0;
        Color color; // its alpha plays no part
    };
    struct AlphaKey {
        static void Describe(Class<AlphaKey>& c);

        float time = 0;
        float alpha = 1;
    };

    Color Evaluate(float time) const;

    List<ColorKey> colorKeys;
    List<AlphaKey> alphaKeys;
};

} // namespace game
