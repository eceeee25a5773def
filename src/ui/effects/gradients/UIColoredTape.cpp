/*
 * Draws a strip as one quad for each pair of neighbouring colours, and converts between points and
 * colours. PointAt turns a place in the colour list into a point, for the band edges in BuildMesh
 * and for the hue in GetPosition. GetColor goes the other way, and GetScale restates GetPosition
 * as a share of the length.
 */
#include "ui/effects/gradients/UIColoredTape.h"

#include "engine/scene/Node.h"

namespace game {

void UIColoredTape::Describe(Class<UIColoredTape>& c) {
    c.Base<Graphic>();
    c.Field<&UIColoredTape::TapeDirection>();
    c.Field<&UIColoredTape::Outline>();
    c.Field<&UIColoredTape::OuelineWidth>();
    c.Field<&UIColoredTape::OutlineColor>();
    c.Field<&UIColoredTape::m_Colors>();
}

void UIColoredTape::SetColors(List<Color> colors) {
    m_Colors = std::move(colors);
    MarkMeshChanged();
}

Vector2 UIColoredTape::RectSize() const {
    return node()->size();
}

Vector2 UIColoredTape::PointAt(float bands) const {
    // Needs two colours or more, or the divisor is zero; BuildMesh and GetPosition see to that.
    // Seven colours make six bands, so `bands` 3 is share 0.5, the centre of the strip.
    const float share = bands / static_cast<float>(m_Colors.Count() - 1);
    return isVertical() ? Vector2(0, RectSize().y * (0.5f - share)) : Vector2(RectSize().x * (share - 0.5f), 0);
}

void UIColoredTape::BuildMesh(CanvasMesh& vh) {
    const Vector2 half = RectSize() / 2;
    // Fewer than two colours give no band, though the outline is still drawn.
    for (int i = 1; i < m_Colors.Count(); ++i) {
        const Vector2 from = PointAt(static_cast<float>(i - 1));
        const Vector2 to = PointAt(static_cast<float>(i));
        const Color first = m_Colors[i - 1];
        const Color second = m_Colors[i];
        if (isVertical())
            vh.AddQuad({GetUIVertex({-half.x, from.y}, first), GetUIVertex({half.x, from.y}, first),
                        GetUIVertex({half.x, to.y}, second), GetUIVertex({-half.x, to.y}, second)});
        else
            vh.AddQuad({GetUIVertex({from.x, half.y}, first), GetUIVertex({to.x, half.y}, second),
                        GetUIVertex({to.x, -half.y}, second), GetUIVertex({from.x, -half.y}, first)});
    }
    if (Outline)
        DrawOutline(vh);
}

void UIColoredTape::DrawOutline(CanvasMesh& vh) const {
    const Vector2 inner = RectSize() / 2;
    const Vector2 middle = inner + Vector2::One * (OuelineWidth / 2);
    // For a half size of 10 by 5 and a width of 2, the sides cover x from 10 to 12 and y from -7
    // to 7, and the top and bottom lines stop at x 10, so the four quads meet without overlapping.
    const float outerY = inner.y + OuelineWidth; // the sides fill the corners
    for (const float x : {-middle.x, middle.x})
        vh.AddQuad(GetQuad({x, outerY}, {x, -outerY}, OutlineColor, OuelineWidth));
    for (const float y : {middle.y, -middle.y})
        vh.AddQuad(GetQuad({-inner.x, y}, {inner.x, y}, OutlineColor, OuelineWidth));
}

std::array<CanvasVertex, 4> UIColoredTape::GetQuad(Vector2 startPos, Vector2 endPos, Color color0, float LineWidth) {
    const Vector2 along = (endPos - startPos).Normalized() * (LineWidth / 2);
    // A quarter turn of `along`: a line to the right gets a side that points up, a line downwards
    // one that points left.
    const Vector2 side = along.x > 0 ? Vector2(-along.y, along.x) : Vector2(along.y, -along.x);
    return {GetUIVertex(startPos + side, color0), GetUIVertex(endPos + side, color0),
            GetUIVertex(endPos - side, color0), GetUIVertex(startPos - side, color0)};
}

Color UIColoredTape::GetColor(Vector2 position) const {
    if (!IsDefined(TapeDirection) || m_Colors.IsEmpty())
        return Color::White;
    if (m_Colors.Count() == 1)
        return m_Colors.First();
    const Vector2 half = RectSize() / 2;
    // The vertical bounds are given top first, so the share grows downwards like the list.
    const float share =
        isVertical() ? InverseLerp(half.y, -half.y, position.y) : InverseLerp(-half.x, half.x, position.x);
    const float bands = share * static_cast<float>(m_Colors.Count() - 1);
    // Stops one short of the last colour so that band + 1 exists. At the far end of seven colours
    // bands is 6 and band 5, which blends fully into the last.
    const int band = Clamp(ToInt(bands), 0, m_Colors.Count() - 2);
    return Lerp(m_Colors[band], m_Colors[band + 1], bands - static_cast<float>(band));
}

Vector2 UIColoredTape::GetPosition(Color color0) const {
    if (!IsDefined(TapeDirection) || m_Colors.Count() < 2)
        return {};
    const auto [r, g, b, a] = color0;
    const float largest = std::max({r, g, b});
    // The median of the three channels. In a pure hue, with largest channel 1 and smallest 0, it
    // is also the distance in bands from the leading primary towards the second one.
    const float middle = std::max(std::min(r, g), std::min(std::max(r, g), b));
    const Color leading = largest == r ? Color::Red : largest == g ? Color::Green : Color::Blue;
    const Color second = middle == b ? Color::Blue : middle == g ? Color::Green : Color::Red;

    // The red next to green is the one at the far end.
    const int last = m_Colors.Count() - 1;
    // On red, magenta, blue, cyan, green, yellow, red, the orange (1, 0.5, 0) leads with red and
    // has green second. It starts from the last index, 6, and goes back towards green at 4, which
    // gives 5.5, between yellow and red.
    const int from = leading == Color::Red && second == Color::Green ? last : returnIndex(leading);
    const int towards = leading == Color::Green && second == Color::Red ? last : returnIndex(second);
    const bool onwards = isVertical() ? towards > from : towards >= from;
    return PointAt(static_cast<float>(from) + (onwards ? middle : -middle));
}

float UIColoredTape::GetScale(Color color0) const {
    const int axis = isVertical() ? 1 : 0;
    const float length = RectSize()[axis];
    // At length 100 a vertical position of 25 gives 0.25. With fewer than two colours GetPosition
    // returns the centre, so the result is 0.5.
    return IsDefined(TapeDirection) && length != 0 ? std::abs((length / 2 - GetPosition(color0)[axis]) / length) : 0;
}

} // namespace game
