#pragma once

#include "engine/assets/Texture.h"

namespace game {

/// A texture for a camera's `target`. It is transparent until drawn into, and keeps its picture between frames. It has
/// a 24-bit depth buffer with 8 bits of stencil.
class RenderTexture final : public Texture {
public:
    /// Each side is at least one pixel. `antiAliasing` is the number of samples per pixel, at least one: with more, the
    /// device draws into a multisampled buffer and resolves it into the texture before it is shown, taking as many as
    /// it can where it takes fewer.
    RenderTexture(int width, int height, int antiAliasing = 1)
        : Texture(width < 1 ? 1 : width, height < 1 ? 1 : height), antiAliasing(antiAliasing < 1 ? 1 : antiAliasing) {}

    const int antiAliasing;

    /// Frees its memory on the device. Cameras and images that still name it draw nothing.
    void Destroy() { MarkDestroyed(); }
};

} // namespace game
