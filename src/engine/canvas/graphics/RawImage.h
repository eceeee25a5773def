#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace game {

/// Any texture stretched over the node: a large background, or what a camera has drawn.
class RawImage : public Graphic {
public:
    static void Describe(Class<RawImage>& c);

    Ref<Texture> texture() const override { return ownTexture; }
    void SetTexture(Ref<Texture> texture) { Assign(ownTexture, texture); }
    /// The part that is shown, in fractions of the texture.
    Rect uvRect() const { return uv; }
    void SetUvRect(Rect uvRect) { AssignShape(uv, uvRect); }

    void SetNaturalSize() override;

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    Ref<Texture> ownTexture;
    Rect uv{0, 0, 1, 1};
};

} // namespace game
