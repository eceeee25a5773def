#pragma once

#include "engine/canvas/graphics/MeshModifier.h"

namespace game {

/// Rims a graphic, usually a label, by drawing shifted copies in one colour behind it. It fades with the graphic.
class Outline final : public MeshModifier {
public:
    static void Describe(Class<Outline>& c);

    Color color() const { return rimColor; }
    void SetColor(Color color);
    float width() const { return rimWidth; }
    void SetWidth(float width);

    void ModifyMesh(CanvasMesh& mesh) override;

private:
    Color rimColor{0, 0, 0, 0.6f};
    float rimWidth = 1;
    /// The mesh as it came, kept between rebuilds for its room.
    CanvasMesh front;
};

} // namespace game
