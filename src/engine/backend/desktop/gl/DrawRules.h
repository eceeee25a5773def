#pragma once

// What the files of the camera pass share: how a material draws, and how long what is kept for a frame waits unused.

#include "engine/assets/Texture.h"
#include "engine/backend/desktop/gl/Program.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game::gl::drawing {

/// The least alpha byte of a packed colour that stays above the cut-out limit, also anywhere between such vertices.
constexpr uint32_t SolidAlpha = static_cast<uint32_t>(CutOutAlpha * 255) + 1;

/// Texture coordinates this far outside the picture still read only the picture.
constexpr Rect PictureWithMargin{-0.001f, -0.001f, 1.002f, 1.002f};

/// Frames that what the pass keeps of a frame, a picture, a canvas's placed vertices or a material's values, waits
/// unused before it goes.
constexpr int FramesKeptUnused = 30;

/// Pixels to a texel of the picture: taken from the first real triangle, and along its least stretched edge, which for
/// a nine-slice is a corner. `corner` gives the place in pixels and the uv of the triangles' corners in turn.
template <class Corner>
float ZoomOf(const Texture& texture, size_t corners, Corner corner) {
    float zoom = INFINITY;
    for (size_t first = 0; first + 2 < corners && std::isinf(zoom); first += 3) {
        for (size_t edge = 0; edge < 3; ++edge) {
            const auto [from, fromUv] = corner(first + edge);
            const auto [to, toUv] = corner(first + (edge + 1) % 3);
            if (const float texels = ((toUv - fromUv) * texture.size()).Length(); texels > 0)
                zoom = std::min(zoom, Distance(from, to) / texels);
        }
    }
    return std::isinf(zoom) ? 1 : zoom;
}

/// How a material is drawn: one whose shader fades is opaque until the alpha of its colours falls below 1.
inline Blend DrawnBlend(const Material* material) {
    if (!material || !material->shader)
        return Blend::Alpha;
    if (material->shader->blend != Blend::Fade)
        return material->shader->blend;
    float alpha = 1;
    for (const char* property : {"_Color", "_MainColor", "_TintColor"})
        if (material->Has(property))
            alpha *= material->GetColor(property).a;
    return alpha < 1 ? Blend::Alpha : Blend::Opaque;
}

/// Only opaque toon bodies have a hull: behind a see-through one its inside would show.
inline float OutlineWidth(const Material* material) {
    if (DrawnBlend(material) != Blend::Opaque)
        return 0;
    const Look look = material->shader->look;
    return look == Look::Toon || look == Look::Dark ? material->GetFloat("_Outline") : 0;
}

/// The looks whose alpha is that of picture times vertex.
inline bool KeepsAlpha(Look look) {
    return look == Look::Plain || look == Look::Toon || look == Look::Dark || look == Look::ColorAdjust;
}

/// See Material::BackgroundQueue.
inline bool IsBackground(const Material* material) {
    return DrawnBlend(material) == Blend::Opaque && material->renderQueue <= Material::BackgroundQueue;
}

inline bool ReadsOnlyItsOwnPixel(Look look) {
    return look == Look::Plain || look == Look::ColorAdjust || look == Look::Sweep;
}

template <class T>
T* AliveOrNull(const Ref<T>& ref) {
    return ref ? ref.get() : nullptr;
}

} // namespace game::gl::drawing
