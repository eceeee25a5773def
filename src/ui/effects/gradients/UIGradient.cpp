/*
 * Recolours a finished mesh along one axis. Paint measures the whole mesh and asks for a colour
 * for each vertex by its share of that extent; UIGradient answers with a blend of two colours,
 * UIGradientNew with its keys. As colours sit only on vertices, UIGradientNew first cuts the quads
 * at the key times. UIGradientByID just writes two colours into a UIGradient and does not rebuild
 * the mesh.
 */
#include "ui/effects/gradients/UIGradient.h"

#include "engine/scene/Node.h"
#include "tables/rows/ui/Colors.h"

namespace game {

namespace {

using Quad = std::array<CanvasVertex, 4>;

int AxisOf(E_DrawDirection direction) {
    return direction == E_DrawDirection::Vertical ? 1 : 0;
}

/// Colours each vertex by its share of the way from the mesh's lowest point on the axis to its highest.
template <class ColorAt>
void Paint(CanvasMesh& mesh, int axis, ColorAt colorAt) {
    // Starting the wrong way round lets the first vertex set both ends. The extent covers all
    // quads together, so they share one run of colours.
    float low = INFINITY;
    float high = -INFINITY;
    for (const CanvasVertex& vertex : mesh.vertices) {
        low = std::min(low, vertex.position[axis]);
        high = std::max(high, vertex.position[axis]);
    }
    for (CanvasVertex& vertex : mesh.vertices)
        vertex.color = colorAt(InverseLerp(low, high, vertex.position[axis]));
}

Color LerpBytes(Color from, Color to, float t) {
    // Channels are rounded to bytes before the blend, so 0.5 counts as 128, and the result is a
    // whole byte again.
    const auto channel = [t](float a, float b) { return ToInt(Lerp(std::round(a * 255), std::round(b * 255), t)); };
    return Color::FromBytes(channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a));
}

Color ColorOfCell(const std::string& digits) {
    // The cell holds the digits without their #. Text that does not parse becomes white.
    return Color::Parse("#" + digits).value_or(Color::White);
}

/// The same picture in the upright box around the quad, running top-left, top-right, bottom-right, bottom-left.
Quad Squared(Quad quad) {
    const auto [a, b, c, d] = quad;
    Vector2 topLeft{a.position.x, a.position.y};
    Vector2 bottomRight{b.position.x, c.position.y};
    // If the uv corners form an upright rectangle, a, b and c give the box directly; otherwise the
    // extremes of all four positions do. Only positions are replaced, so each corner keeps its own
    // uv.
    if (a.uv.x != d.uv.x || a.uv.y != b.uv.y || b.uv.x != c.uv.x || c.uv.y != d.uv.y) {
        const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
        const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
        topLeft = {left, top};
        bottomRight = {right, bottom};
    }
    quad[0].position = topLeft;
    quad[1].position = Vector2{bottomRight.x, topLeft.y};
    quad[2].position = bottomRight;
    quad[3].position = Vector2{topLeft.x, bottomRight.y};
    return quad;
}

CanvasVertex Between(const CanvasVertex& a, const CanvasVertex& b, float share) {
    // The colour is taken from `a` unblended, as Paint sets the final one after the cut.
    return {Lerp(a.position, b.position, share), Lerp(a.uv, b.uv, share), a.color};
}

Quad Band(const Quad& quad, E_DrawDirection direction, float from, float to) {
    const auto& [a, b, c, d] = quad;
    // Relies on the corner order of Squared: vertical cuts slide down the edges a-d and b-c,
    // horizontal ones along a-b and d-c. From 0.25 to 0.5 is the second quarter.
    if (direction == E_DrawDirection::Vertical)
        return {Between(a, d, from), Between(b, c, from), Between(b, c, to), Between(a, d, to)};
    return {Between(a, b, from), Between(a, b, to), Between(d, c, to), Between(d, c, from)};
}

} // namespace

void UIGradient::Describe(Class<UIGradient>& c) {
    c.Base<MeshModifier>();
    c.Field<&UIGradient::TapeDirection>();
    c.Field<&UIGradient::topColor>();
    c.Field<&UIGradient::bottomColor>();
}

void UIGradient::ModifyMesh(CanvasMesh& vh) {
    Paint(vh, AxisOf(TapeDirection), [this](float share) {
        // Share 0 is the lowest or leftmost point, so the vertical blend starts with bottomColor
        // and the horizontal one with topColor, which then stands for left.
        return TapeDirection == E_DrawDirection::Vertical ? LerpBytes(bottomColor, topColor, share)
                                                          : LerpBytes(topColor, bottomColor, share);
    });
}

void UIGradientByID::SetColorID(int id) {
    if (id < 1)
        return;
    // Stored before the lookup, so ColorID reports the id even when no colours were applied.
    m_id = id;
    const Ref<GradientColor_ITEM> row = GradientColor_Table::singleton()->GetItemByID(id);
    const Ref<UIGradient> gradient = node()->Get<UIGradient>();
    if (row && gradient) {
        gradient->topColor = ColorOfCell(row->color1);
        gradient->bottomColor = ColorOfCell(row->color2);
    }
}

void UIGradientNew::Describe(Class<UIGradientNew>& c) {
    c.Base<MeshModifier>();
    c.Field<&UIGradientNew::GradientType>();
    c.Field<&UIGradientNew::Offset>();
    c.Field<&UIGradientNew::gradient>();
}

void UIGradientNew::ModifyMesh(CanvasMesh& helper) {
    if (!gradient)
        return;
    // The cut must come before Paint, which colours the vertices it adds. A positive Offset moves
    // the colours up or right: with 0.2, share 0.7 shows the colour of time 0.5.
    ChangeVertexHelperByGradient(helper);
    if (IsDefined(GradientType) && !helper.indices.IsEmpty())
        Paint(helper, AxisOf(GradientType), [this](float share) { return gradient->Evaluate(share - Offset); });
}

void UIGradientNew::ChangeVertexHelperByGradient(CanvasMesh& helper) const {
    const List<ColorGradient::ColorKey>& keys = gradient->colorKeys;
    if (keys.Count() <= 2 || helper.vertices.Count() < 4)
        return;
    // Taken before Clear empties the mesh. Each run of four vertices is read as one quad, and a
    // remainder of fewer than four is dropped.
    const List<CanvasVertex> vertices = helper.vertices;
    helper.Clear();
    for (int i = 0; i + 3 < vertices.Count(); i += 4) {
        const Quad quad = Squared({vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]});
        // The first band starts at 0, not at the first key's time, so the part before that key is
        // kept. Keys at 0.2, 0.5 and 1 give the bands 0 to 0.5 and 0.5 to 1.
        for (int key = 1; key < keys.Count(); ++key)
            helper.AddQuad(Band(quad, GradientType, key == 1 ? 0 : keys[key - 1].time, keys[key].time));
    }
}

} // namespace game
