/*
 * Draws the chosen part of a texture as a single rectangle over the node.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Node.h"

namespace game {

void RawImage::Describe(Class<RawImage>& c) {
    c.Base<Graphic>();
    c.Property<&RawImage::texture, &RawImage::SetTexture>();
    c.Property<&RawImage::uvRect, &RawImage::SetUvRect>();
}

void RawImage::SetNaturalSize() {
    if (ownTexture)
        node()->SetSize(ownTexture->size() * uv.size());
}

void RawImage::BuildMesh(CanvasMesh& mesh) {
    mesh.AddRect(node()->rect(), uv, color());
}

} // namespace game
