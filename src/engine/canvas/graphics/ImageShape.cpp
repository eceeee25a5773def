/*
 * Turns a picture's rectangle, texture part and fill into geometry. AddTo chooses between two
 * ways: a partial radial fill becomes a fan of triangles around the centre, and the rest goes
 * through Slices, which cuts each axis into three spans. AddSlices pairs the spans of both axes
 * into at most nine rectangles.
 */
#include "engine/canvas/graphics/ImageShape.h"

#include "engine/canvas/CanvasMesh.h"

#include <algorithm>

namespace game {

namespace {

/// A stretch of one axis, with the texture coordinates of its ends.
struct Span {
    float from, to, uvFrom, uvTo;

    // A span that lies wholly outside the fill leaves Within with its end before its start, so a
    // negative length counts as empty too.
    bool IsEmpty() const { return to <= from; }

    // Moves the texture coordinates in proportion to the cut, so a fill crops the picture and does
    // not squash it: 0 to 10 with coordinates 0 to 1, cut at 4, ends at 0.4.
    Span Within(float low, float high) const {
        const float start = std::max(from, low);
        const float end = std::min(to, high);
        return {start, end, Lerp(uvFrom, uvTo, InverseLerp(from, to, start)),
                Lerp(uvFrom, uvTo, InverseLerp(from, to, end))};
    }
};

std::array<Span, 3> Slices(const ImageShape& shape, int axis) {
    const float size = shape.rect.size()[axis];
    const float margins = shape.border[axis] + shape.border[axis + 2];
    // Borders of 30 and 30 in a width of 40 give 40 / 60, so each shrinks to 20 and the middle
    // span is empty.
    const float squeeze = margins > size ? size / margins : 1;

    const float start = shape.rect.min()[axis];
    const float end = start + size;
    const float innerStart = start + shape.border[axis] * squeeze;
    const float innerEnd = end - shape.border[axis + 2] * squeeze;
    const float uvInnerStart = shape.uv.min()[axis] + shape.uvBorder[axis];
    const float uvInnerEnd = shape.uv.max()[axis] - shape.uvBorder[axis + 2];

    const bool fromStart = shape.fill == (axis == 0 ? ImageFill::FromLeft : ImageFill::FromBottom);
    const bool fromEnd = shape.fill == (axis == 0 ? ImageFill::FromRight : ImageFill::FromTop);
    // The fill cuts the finished spans, so the borders stay where the full picture has them.
    // FromRight at 0.25 over a width of 200 keeps the last 50 units.
    const float low = fromEnd ? end - size * shape.fillAmount : start;
    const float high = fromStart ? start + size * shape.fillAmount : end;
    return {Span{start, innerStart, shape.uv.min()[axis], uvInnerStart}.Within(low, high),
            Span{innerStart, innerEnd, uvInnerStart, uvInnerEnd}.Within(low, high),
            Span{innerEnd, end, uvInnerEnd, shape.uv.max()[axis]}.Within(low, high)};
}

void AddSlices(const ImageShape& shape, CanvasMesh& mesh) {
    const std::array<Span, 3> columns = Slices(shape, 0);
    for (const Span& y : Slices(shape, 1))
        for (const Span& x : columns)
            if (!x.IsEmpty() && !y.IsEmpty())
                mesh.AddRect(Rect::FromCorners({x.from, y.from}, {x.to, y.to}),
                             Rect::FromCorners({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}), shape.color);
}

void AddSweep(const ImageShape& shape, CanvasMesh& mesh) {
    // `offset` is in halves of the rectangle, from its centre.
    const auto vertexAt = [&](Vector2 offset) {
        return CanvasVertex{shape.rect.center() + offset * shape.rect.size() / 2,
                            shape.uv.center() + offset * shape.uv.size() / 2, shape.color};
    };
    const auto edgeAt = [&](float turns) {
        // No turn points up, since the sine goes to x and the cosine to y. A quarter turn
        // clockwise gives (1, 0), the right edge.
        const float angle = turns * 2 * Pi * (shape.fill == ImageFill::Clockwise ? 1 : -1);
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the point from the circle out to the rectangle's
        // edge: an eighth of a turn, about (0.71, 0.71), becomes the corner (1, 1).
        return vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Eighths of a turn end on the corners, so no triangle cuts one off.
    constexpr float Eighth = 0.125f;
    // An amount of 0.3 gives triangles that end at 0.125, 0.25 and 0.3; an amount of 0 gives none.
    for (float turns = 0; turns < shape.fillAmount; turns += Eighth)
        mesh.AddTriangle(vertexAt({}), edgeAt(turns), edgeAt(std::min(turns + Eighth, shape.fillAmount)));
}

} // namespace

void ImageShape::AddTo(CanvasMesh& mesh) const {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // A full turn covers the whole rectangle, so it needs no fan.
    if ((fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) && fillAmount < 1)
        AddSweep(*this, mesh);
    else
        AddSlices(*this, mesh);
}

} // namespace game
