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

/// A rim that a back end may draw in one pass, in place of the shifted copies that begin the mesh. Each of its quads
/// shows a picture with a clear border wide enough for the copies' eight offsets (those of `Outline`), `texels` long in
/// the picture; they are to be laid over one another as the copies would be, and drawn in the rim's colour.
struct CanvasRim {
    List<CanvasVertex> vertices;
    List<int> indices;
    /// What the copies take at the beginning of the mesh; none, when there is no such rim.
    int copyVertices = 0;
    int copyIndices = 0;
    float texels = 0;

    /// Keeps the room of the lists.
    void Clear();
};

/// The triangles of one graphic, in its node's space.
struct CanvasMesh {
    List<CanvasVertex> vertices;
    /// Three to a triangle.
    List<int> indices;
    /// Only the modifier that ran last may leave one.
    CanvasRim rim;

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
