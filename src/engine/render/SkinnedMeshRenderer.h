#pragma once

// A mesh that bends with a skeleton. Every frame each vertex is moved by up to four bones: a bone's pull is its node's
// place in the world times its bind pose. The desktop back end does that in its vertex shader from `Pose`; Build and
// BakeMesh do it on the processor. The bones are nodes of the same model, so a clone of the
// model moves with its own skeleton.
//
// A vertex whose bones are all missing, and a mesh without weights, stay where the renderer's node puts them.

#include "engine/render/Renderer.h"

namespace game {

class Mesh;
class Node;

class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Class<SkinnedMeshRenderer>& c);

    void Build(Geometry& geometry, const Quaternion& facing) const override;
    bool Pose(MeshPose& pose) const override;

    /// Fills `baked` with the mesh as the skeleton bends it now, in the space of the renderer's node: a still copy,
    /// to be drawn by a MeshRenderer on that node or on a copy of it.
    void BakeMesh(Mesh& baked) const;

    Ref<Mesh> mesh;
    List<Ref<Node>> bones; // by the mesh's bone indices
    Ref<Node> rootBone;

private:
    /// Each bone's pull now, into `pulls`.
    void Pull() const;
    /// The vertices and normals in the world, in `positions` and `normals`.
    void Skin(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const;

    // Kept for their memory.
    mutable std::vector<Matrix> pulls;
    mutable std::vector<Vector3> skinnedPositions;
    mutable std::vector<Vector3> skinnedNormals;
};

} // namespace game
