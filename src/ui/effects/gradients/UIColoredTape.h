#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "ui/effects/gradients/ColorGradient.h"

namespace game {

/// A strip that blends through a list of colours from its top or its left, as in a colour picker. It is centred on the
/// node's origin, and points are in the node's space.
class UIColoredTape : public Graphic {
public:
    static void Describe(Class<UIColoredTape>& c);

    virtual void SetColors(List<Color> colors);
    /// Call it after changing a field.
    virtual void Rebuild() { MarkMeshChanged(); }

    /// A point off the strip counts as its nearest end.
    virtual Color GetColor(Vector2 position) const;
    Color GetColor(int index) const { return m_Colors[index]; }
    /// Where a hue lies on a strip of the primary and secondary colours that begins and ends with red.
    virtual Vector2 GetPosition(Color color0) const;
    /// The same as a share of the length, from the top or from the right.
    virtual float GetScale(Color color0) const;

    void DrawOutline(CanvasMesh& vh) const;
    static CanvasVertex GetUIVertex(Vector2 point, Color color0) { return {point, {}, color0}; }
    /// A line of that width.
    static std::array<CanvasVertex, 4> GetQuad(Vector2 startPos, Vector2 endPos, Color color0, float LineWidth);

    E_DrawDirection TapeDirection = E_DrawDirection::Vertical;
    bool Outline = true;
    float OuelineWidth = 1;
    Color OutlineColor = Color::Black;
    List<Color> m_Colors{Color::Red, Color(1, 0, 1)};

protected:
    void BuildMesh(CanvasMesh& vh) override;

private:
    bool isVertical() const { return TapeDirection == E_DrawDirection::Vertical; }
    Vector2 RectSize() const;
    /// The point on the middle line, `bands` colours from the first.
    Vector2 PointAt(float bands) const;
    int returnIndex(Color color0) const { return std::max(0, m_Colors.IndexOf(color0)); }
};

} // namespace game
