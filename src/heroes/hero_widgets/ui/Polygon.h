#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace game::hero_widgets {

/// A flat fill of its colour: the fan of triangles (0, i + 1, i + 2) over its points, in its node's space. The owner
/// writes the points and marks the mesh changed. It never takes the pointer.
class Polygon final : public Graphic {
public:
    static void Describe(Class<Polygon>& c);

    bool AcceptsHit(Vector2) const override { return false; }

    List<Vector3> vertexList;

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    /// Reused by every build.
    List<CanvasVertex> targetVertexList;
};

} // namespace game::hero_widgets
