#pragma once

#include "engine/render/Renderer.h"

namespace game {

class Mesh;

class MeshRenderer : public Renderer {
public:
    static void Describe(Class<MeshRenderer>& c);

    void Build(Geometry& geometry, const Quaternion& facing) const override;
    bool Pose(MeshPose& pose) const override;

    static constexpr int NoLightmap = -1;

    Ref<Mesh> mesh;
    // Its place in the scene's lightmaps (Lighting.h). That belongs to the scene, so templates and clones leave it out.
    int lightmapIndex = NoLightmap;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
};

} // namespace game
