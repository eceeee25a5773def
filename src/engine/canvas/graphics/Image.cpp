/*
 * Draws a sprite, or a plain rectangle without one, by describing it in an ImageShape that adds
 * itself to the mesh. Sprite rectangles and borders are in texture pixels, which BuildMesh
 * converts to fractions of the texture.
 */
#include "engine/canvas/graphics/Image.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Node.h"

namespace game {

void Image::Describe(Class<Image>& c) {
    c.Base<Graphic>();
    c.Property<&Image::sprite, &Image::SetSprite>();
    c.Property<&Image::fill, &Image::SetFill>();
    c.Property<&Image::fillAmount, &Image::SetFillAmount>();
}

Ref<Texture> Image::texture() const {
    const Ref<Sprite> shown = shownSprite();
    return shown ? shown->texture : nullptr;
}

Vector2 Image::NaturalSize() const {
    const Ref<Sprite> shown = shownSprite();
    return shown ? shown->rect.size() : Vector2::Zero;
}

void Image::SetNaturalSize() {
    // Without a sprite the node keeps its size instead of shrinking to zero.
    if (shownSprite())
        node()->SetSize(NaturalSize());
}

LayoutSize Image::Measure(int axis) {
    const Ref<Sprite> shown = shownSprite();
    if (shown && shown->border != Vector4{})
        return {.preferred = shown->border[axis] + shown->border[axis + 2]};
    return {.preferred = NaturalSize()[axis]};
}

void Image::BuildMesh(CanvasMesh& mesh) {
    ImageShape shape;
    shape.rect = node()->rect();
    shape.fill = fillKind;
    shape.fillAmount = amount;
    shape.color = color();
    if (const Ref<Texture> picture = texture(); picture && picture->width > 0 && picture->height > 0) {
        const Ref<Sprite> shown = shownSprite();
        // In a texture 256 wide, pixels 64 to 128 become 0.25 to 0.5.
        const Vector2 texel{1.0f / picture->width, 1.0f / picture->height};
        const Vector4 border = shown->border;
        shape.uv = Rect::FromCorners(shown->rect.min() * texel, shown->rect.max() * texel);
        shape.border = border;
        shape.uvBorder = {border.x * texel.x, border.y * texel.y, border.z * texel.x, border.w * texel.y};
    }
    shape.AddTo(mesh);
}

} // namespace game
