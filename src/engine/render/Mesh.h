#pragma once

#include "base/List.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace game {

/// Triangles. The lists beside `vertices` are as long as it, or empty; with normals the mesh is lit from above.
class Mesh final : public Asset {
public:
    static void Describe(Class<Mesh>& c);

    List<Vector3> vertices;
    List<Vector3> normals;
    List<Vector2> uvs;
    List<Color> colors;
    List<int> triangles; // three indices each
};

} // namespace game
