/*
 * Draws a sprite as one quad: the pixel rectangle gives its size and, as a share of the texture,
 * its texture coordinates.
 */
#include "engine/render/SpriteRenderer.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Node.h"

namespace game {

void SpriteRenderer::Describe(Class<SpriteRenderer>& c) {
    c.Base<Renderer>();
    c.Field<&SpriteRenderer::sprite>();
    c.Field<&SpriteRenderer::color>();
}

void SpriteRenderer::Build(Geometry& geometry, const Quaternion&) const {
    if (!sprite || !sprite->texture)
        return;
    const Vector2 size = sprite->rect.size() / sprite->pixelsPerUnit;
    const Vector2 texel{1.0f / sprite->texture->width, 1.0f / sprite->texture->height};
    const Matrix& toWorld = node()->localToWorld();
    geometry.texture = sprite->texture;
    // The pivot lands on the node's origin: a sprite of 2 by 1 units with a pivot of (0.5, 0.5)
    // has its first corner at (-1, -0.5).
    geometry.AddQuad(toWorld.TransformPoint(-size * sprite->pivot), toWorld.TransformVector({size.x, 0, 0}),
                     toWorld.TransformVector({0, size.y, 0}),
                     Rect::FromCorners(sprite->rect.min() * texel, sprite->rect.max() * texel), color);
}

} // namespace game
