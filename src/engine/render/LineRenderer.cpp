/*
 * Builds a line as one flat quad per pair of neighbouring points, each turned about its own
 * segment to face the camera. Points are brought to world space first.
 */
#include "engine/render/LineRenderer.h"

#include "base/Class.h"
#include "engine/scene/Node.h"

namespace game {

void LineRenderer::Describe(Class<LineRenderer>& c) {
    c.Base<Renderer>();
    c.Field<&LineRenderer::points>();
    c.Field<&LineRenderer::worldSpace>();
    c.Field<&LineRenderer::width>();
    c.Field<&LineRenderer::color>();
}

void LineRenderer::Build(Geometry& geometry, const Quaternion& facing) const {
    const Matrix toWorld = worldSpace ? Matrix() : node()->localToWorld();
    // The identity matrix leaves the width alone; otherwise the node's x scale counts, so 0.1 at
    // scale 2 becomes 0.2.
    const float thickness = width * toWorld.TransformVector(Vector3::Right).Length();
    const Vector3 sight = facing * Vector3::Forward;
    // Three points give 0.5, so the quads show the picture from 0 to 0.5 and from 0.5 to 1,
    // however long each segment is.
    const float share = 1.0f / std::max(1, points.Count() - 1);
    for (int i = 0; i + 1 < points.Count(); ++i) {
        const Vector3 start = toWorld.TransformPoint(points[i]);
        const Vector3 along = toWorld.TransformPoint(points[i + 1]) - start;
        const Vector3 across = Cross(sight, along).Normalized() * thickness;
        geometry.AddQuad(start - across / 2, along, across, {i * share, 0, share, 1}, color);
    }
}

} // namespace game
