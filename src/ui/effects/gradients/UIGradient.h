#pragma once

// Gradients replace the colour and the alpha of the graphic on their node, across the extent of its mesh. A change
// shows when the mesh is next built, for which it is enough to switch the component off and on. Put one before an
// Outline, or it colours the rim too.

#include "engine/canvas/graphics/MeshModifier.h"
#include "ui/effects/gradients/ColorGradient.h"

namespace game {

class UIGradient final : public MeshModifier {
public:
    static void Describe(Class<UIGradient>& c);

    void ModifyMesh(CanvasMesh& vh) override;

    E_DrawDirection TapeDirection = E_DrawDirection::Vertical;
    Color topColor = Color::White;    // or left
    Color bottomColor = Color::Black; // or right
};

/// Gives the UIGradient beside it the colours of a row of the gradient table.
class UIGradientByID final : public Component {
public:
    int ColorID() const { return m_id; }
    /// An id below 1, or without a row, leaves the colours as they are.
    void SetColorID(int id);

private:
    int m_id = 0;
};

/// A gradient of any number of keys, whose time runs upwards or to the right.
class UIGradientNew final : public MeshModifier {
public:
    static void Describe(Class<UIGradientNew>& c);

    using Type = E_DrawDirection;

    void ModifyMesh(CanvasMesh& helper) override;
    /// With more than two colour keys, cuts every quad into bands at their times, counted from the top or the left.
    /// What lies beyond the last key is dropped.
    void ChangeVertexHelperByGradient(CanvasMesh& helper) const;

    Type GradientType = Type::Vertical;
    float Offset = 0;
    Ref<ColorGradient> gradient; // null: no effect
};

} // namespace game
