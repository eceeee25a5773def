#pragma once

#include "engine/render/Renderer.h"

namespace game {

/// A ribbon through the points, turned towards the camera. The material's picture is stretched along it.
class LineRenderer final : public Renderer {
public:
    static void Describe(Class<LineRenderer>& c);

    void Build(Geometry& geometry, const Quaternion& facing) const override;

    List<Vector3> points;
    bool worldSpace = true; // otherwise points and width are in the node's space
    float width = 0.1f;
    Color color = Color::White;
};

} // namespace game
