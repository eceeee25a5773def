#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/ImageShape.h"
#include "engine/canvas/layout/Layout.h"

namespace game {

class Sprite;

/// A sprite stretched over the node, one pixel of it to a canvas unit; nine-sliced if the sprite has a border. Without
/// a sprite it is a rectangle of its colour.
class Image : public Graphic, public ILayoutSource {
public:
    static void Describe(Class<Image>& c);

    Ref<Sprite> sprite() const { return ownSprite; }
    void SetSprite(Ref<Sprite> sprite) { AssignShape(ownSprite, sprite); }
    /// While it is set it is shown in place of `sprite`. Controls show their state with it.
    void SetStateSprite(Ref<Sprite> sprite) { AssignShape(stateSprite, sprite); }
    Ref<Sprite> shownSprite() const { return stateSprite ? stateSprite : ownSprite; }

    ImageFill fill() const { return fillKind; }
    void SetFill(ImageFill fill) { AssignShape(fillKind, fill); }
    /// From 0 to 1; counts only with a fill.
    float fillAmount() const { return amount; }
    void SetFillAmount(float fillAmount) { AssignShape(amount, fillAmount > 0 ? Clamp01(fillAmount) : 0); }

    /// The size of the sprite.
    float preferredWidth() const { return NaturalSize().x; }
    float preferredHeight() const { return NaturalSize().y; }

    Ref<Texture> texture() const override;
    void SetNaturalSize() override;
    /// A nine-sliced image is a background, and asks for no more than its border.
    LayoutSize Measure(int axis) override;

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    Vector2 NaturalSize() const;

    Ref<Sprite> ownSprite;
    Ref<Sprite> stateSprite;
    ImageFill fillKind = ImageFill::None;
    float amount = 1;
};

} // namespace game
