#pragma once

#include "engine/render/Renderer.h"

namespace game {

class Mesh;

class MeshRenderer : public Renderer {
public:
    static void Describe(Class<MeshRenderer>& c);

    void Build(Geometry& geometry, const Quaternion& facing) const override;

    Ref<Mesh> mesh;
};

} // namespace game
