#pragma once

#include "base/List.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"

namespace game {

/// Up to four bones that move a vertex, and how much each counts. Weights of a vertex add up to one; a weight of 0
/// leaves its bone out.
struct BoneWeight {
    int bones[4] = {0, 0, 0, 0};
    float weights[4] = {0, 0, 0, 0};
};

/// Triangles. The lists beside `vertices` are as long as it, or empty; with normals the mesh is lit from above.
///
/// A skinned mesh also has a weight per vertex and a bind pose per bone: the matrix from the mesh's space to the
/// bone's at the time the mesh was fitted to its skeleton.
class Mesh final : public Asset {
public:
    static void Describe(Class<Mesh>& c);

    bool IsSkinned() const { return !boneWeights.IsEmpty() && !bindPoses.IsEmpty(); }

    List<Vector3> vertices;
    List<Vector3> normals;
    List<Vector2> uvs;
    List<Color> colors;
    List<int> triangles; // three indices each
    List<BoneWeight> boneWeights;
    List<Matrix> bindPoses;
    /// Whoever changes the lists of a mesh that has been drawn raises it.
    uint32_t version = 0;
};

} // namespace game
