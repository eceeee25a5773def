#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Shapes.h"

namespace game {

class Sprite;

/// A picture. It holds pixels, or the file they can be decoded from when it is first drawn, or (as the target of a
/// camera) neither.
class Texture : public Asset {
public:
    static void Describe(Class<Texture>& c);

    Texture() = default;
    Texture(int width, int height) : width(width), height(height) {}

    Vector2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The whole picture as a sprite: the same one for as long as somebody holds it.
    Ref<Sprite> sprite();
    Ref<Object> OtherForm() override;

    int width = 0;
    int height = 0;
    Bytes pixels;         // RGBA, alpha not premultiplied, top row first
    Bytes encoded;        // the picture file
    uint32_t version = 0; // whoever changes the pixels raises it
    Vector4 border;       // for `sprite()`
    bool repeats = false; // beyond its edges it repeats, instead of going on with the edge

private:
    Weak<Sprite> whole;
};

/// A part of a texture.
class Sprite final : public Asset {
public:
    static void Describe(Class<Sprite>& c);

    Sprite() = default;
    Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f})
        : texture(std::move(texture)), rect(rect), pivot(pivot) {}

    Ref<Texture> texture;
    Rect rect;                 // in pixels from the lower left corner
    Vector2 pivot{0.5f, 0.5f}; // a fraction of the rectangle
    Vector4 border;            // the edges that nine-slicing does not stretch: left, bottom, right, top
    float pixelsPerUnit = 100; // its size in the world
};

} // namespace game
