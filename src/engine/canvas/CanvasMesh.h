#pragma once

#include "base/List.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <array>
#include <cstdint>

namespace game {

struct CanvasVertex {
    Vector3 position;
    /// (0, 0) is the texture's bottom-left corner.
    Vector2 uv;
    Color color;
};

/// The triangles of one graphic, in its node's space.
struct CanvasMesh {
    List<CanvasVertex> vertices;
    /// Three to a triangle.
    List<int> indices;

    void Clear();
    void AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
    /// Four vertices and the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const std::array<CanvasVertex, 4>& corners);
    /// A quad that runs top-left, top-right, bottom-right, bottom-left.
    void AddRect(const Rect& rect, const Rect& uv, Color color);
    /// Three vertices to a triangle, in triangle order.
    List<CanvasVertex> TriangleStream() const;
};

} // namespace game
