/*
 * Builds a graphic's triangles by appending vertices and the indices that refer to them, so what
 * is added later is drawn later.
 */
#include "engine/canvas/CanvasMesh.h"

namespace game {

void CanvasMesh::Clear() {
    vertices.Clear();
    indices.Clear();
    rim.Clear();
}

void CanvasRim::Clear() {
    vertices.Clear();
    indices.Clear();
    // Zero copies mean that there is no rim, and the mesh is then drawn from its beginning.
    copyVertices = copyIndices = 0;
    texels = 0;
}

void CanvasMesh::AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c) {
    // The braces copy all three first, so they may come from `vertices` itself, which can move as
    // it grows.
    for (const CanvasVertex& vertex : {a, b, c}) {
        indices.Add(vertices.Count());
        vertices.Add(vertex);
    }
}

void CanvasMesh::AddQuad(const std::array<CanvasVertex, 4>& corners) {
    // Runs before the corners are added, while the count is still the first corner's index: after
    // 8 vertices it gives 8, 9, 10, 10, 11, 8. CanvasPainter recognises quads by exactly this
    // pattern.
    for (const int corner : {0, 1, 2, 2, 3, 0})
        indices.Add(vertices.Count() + corner);
    for (const CanvasVertex& corner : corners)
        vertices.Add(corner);
}

void CanvasMesh::AddRect(const Rect& rect, const Rect& uv, Color color) {
    AddQuad({{{{rect.x, rect.top(), 0}, {uv.x, uv.top()}, color},
              {rect.max(), uv.max(), color},
              {{rect.right(), rect.y, 0}, {uv.right(), uv.y}, color},
              {rect.min(), uv.min(), color}}});
}

// Shared corners are repeated, so a quad's 4 vertices become 6.
List<CanvasVertex> CanvasMesh::TriangleStream() const {
    List<CanvasVertex> stream;
    stream.Reserve(indices.Count());
    for (const int index : indices)
        stream.Add(vertices[index]);
    return stream;
}

} // namespace game
