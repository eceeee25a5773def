#pragma once

#include "engine/assets/Texture.h"

namespace game {

/// A texture for a camera's `target`. It is transparent until drawn into, and keeps its picture between frames.
class RenderTexture final : public Texture {
public:
    /// Each side is at least one pixel.
    RenderTexture(int width, int height) : Texture(width < 1 ? 1 : width, height < 1 ? 1 : height) {}

    /// Frees its memory on the device. Cameras and images that still name it draw nothing.
    void Destroy() { MarkDestroyed(); }
};

} // namespace game
