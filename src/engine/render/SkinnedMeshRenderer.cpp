/*
 * Bends a mesh with its bones, or hands over the matrices to do it with. Pull computes one matrix
 * for each bind pose, Skin blends them into vertices and normals in the world, Build makes
 * coloured geometry of these, and BakeMesh takes them back into the node's space. Pose stops after
 * Pull and passes on a view of the matrices. The vectors holding these results are shared, so a
 * later call overwrites what an earlier one left.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "base/Class.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

/// The toon looks shade by the light term themselves; the others get it in the colour, as plain meshes do.
bool ShadesItself(const Ref<Material>& material) {
    return material && material->shader &&
           (material->shader->look == Look::Toon || material->shader->look == Look::Dark);
}

// The triple product of the axes is negative when the matrix flips handedness: a scale of (-1, 1,
// 1) gives -1, while (-1, -1, 1) gives 1 and keeps the winding.
bool Mirrors(const Matrix& m) {
    const Vector3 x = m.columns[0].xyz(), y = m.columns[1].xyz(), z = m.columns[2].xyz();
    return Dot(Cross(x, y), z) < 0;
}

} // namespace

void SkinnedMeshRenderer::Describe(Class<SkinnedMeshRenderer>& c) {
    c.Base<Renderer>();
    c.Field<&SkinnedMeshRenderer::mesh>();
    c.Field<&SkinnedMeshRenderer::bones>();
    c.Field<&SkinnedMeshRenderer::rootBone>();
}

// Needs a mesh, which the callers check first. A missing bone gets a matrix whose last w is 0,
// where a node's placement has 1; Skin tells it by that.
void SkinnedMeshRenderer::Pull() const {
    pulls.resize(mesh->bindPoses.Count());
    for (int bone = 0; bone < mesh->bindPoses.Count(); ++bone)
        pulls[bone] = bones.HasIndex(bone) && bones[bone] ? bones[bone]->localToWorld() * mesh->bindPoses[bone]
                                                          : Matrix{.columns = {}};
}

void SkinnedMeshRenderer::Skin(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const {
    const Matrix& toWorld = node()->localToWorld();
    const int count = mesh->vertices.Count();
    positions.resize(count);
    normals.assign(count, Vector3());

    Pull();
    // Weights count only when there is one entry for each vertex; otherwise the whole mesh follows
    // the node.
    const bool skinned = mesh->boneWeights.Count() == count && !pulls.empty();
    for (int i = 0; i < count; ++i) {
        const Vector3 vertex = mesh->vertices[i];
        const Vector3 normal = mesh->normals.HasIndex(i) ? mesh->normals[i] : Vector3();
        Vector3 position, turned;
        float total = 0;
        if (skinned) {
            const BoneWeight& weight = mesh->boneWeights[i];
            for (int k = 0; k < 4; ++k) {
                const int bone = weight.bones[k];
                // Bones from a file may name no bone at all, and a missing node pulls nowhere.
                if (weight.weights[k] <= 0 || bone < 0 || bone >= static_cast<int>(pulls.size()) ||
                    pulls[bone].columns[3].w == 0)
                    continue;
                position += pulls[bone].TransformPoint(vertex) * weight.weights[k];
                turned += pulls[bone].TransformVector(normal) * weight.weights[k];
                total += weight.weights[k];
            }
        }
        if (total > 0) {
            // Dividing by the weights really used makes up for skipped bones: if 0.5 and 0.3 are
            // left, the sum is divided by 0.8. Without that the vertex would be drawn towards the
            // world's origin.
            positions[i] = position / total;
            normals[i] = turned.Normalized();
        } else {
            positions[i] = toWorld.TransformPoint(vertex);
            normals[i] = toWorld.TransformVector(normal).Normalized();
        }
    }
}

void SkinnedMeshRenderer::Build(Geometry& geometry, const Quaternion&) const {
    if (!mesh)
        return;
    Skin(skinnedPositions, skinnedNormals);
    const bool shadesItself = ShadesItself(sharedMaterial());
    const bool hasNormals = !mesh->normals.IsEmpty();
    for (int i = 0; i < mesh->vertices.Count(); ++i) {
        Color color = mesh->colors.HasIndex(i) ? mesh->colors[i] : Color::White;
        const float light = hasNormals ? SunLight(skinnedNormals[i]) : 1;
        // A light of 0 still leaves 40% of the colour, and 1 leaves all of it. The alpha is put
        // back, so that shade never makes the mesh more transparent.
        if (!shadesItself)
            color = (color * (0.4f + 0.6f * light)).WithAlpha(color.a);
        geometry.vertices.push_back(
            {skinnedPositions[i], mesh->uvs.HasIndex(i) ? mesh->uvs[i] : Vector2(), color, light, skinnedNormals[i]});
    }
    const auto exists = [this](int index) { return mesh->vertices.HasIndex(index); };
    // A triangle with a corner that names no vertex is dropped whole, and one or two indices left
    // over at the end are ignored. The indices go in unshifted, so they count on the geometry
    // having had no vertices before.
    for (int i = 0; i + 2 < mesh->triangles.Count(); i += 3)
        if (const int* corners = &mesh->triangles[i]; std::all_of(corners, corners + 3, exists))
            geometry.indices.insert(geometry.indices.end(), corners, corners + 3);
    // A mirrored model winds the other way round.
    geometry.cull = Mirrors(node()->localToWorld()) ? FaceCull::Front : FaceCull::Back;
}

bool SkinnedMeshRenderer::Pose(MeshPose& pose) const {
    if (!mesh)
        return false;
    Pull();
    const bool skinned = mesh->boneWeights.Count() == mesh->vertices.Count() && !pulls.empty();
    // The pulls are a view of this renderer's own vector, so the pose has to be used before the
    // next Pose, Build or BakeMesh.
    pose = {.mesh = mesh.get(),
            .toWorld = node()->localToWorld(),
            .pulls = skinned ? std::span<const Matrix>(pulls) : std::span<const Matrix>(),
            .lightsEveryVertex = !mesh->normals.IsEmpty(),
            .lightsColor = !ShadesItself(sharedMaterial()),
            .cull = Mirrors(node()->localToWorld()) ? FaceCull::Front : FaceCull::Back};
    return true;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& baked) const {
    baked.vertices.Clear();
    baked.normals.Clear();
    baked.uvs.Clear();
    baked.colors.Clear();
    baked.triangles.Clear();
    baked.boneWeights.Clear();
    baked.bindPoses.Clear();
    if (!mesh)
        return;
    Skin(skinnedPositions, skinnedNormals);
    const Matrix toLocal = node()->localToWorld().Inverse();
    for (size_t i = 0; i < skinnedPositions.size(); ++i) {
        baked.vertices.Add(toLocal.TransformPoint(skinnedPositions[i]));
        if (!mesh->normals.IsEmpty())
            baked.normals.Add(toLocal.TransformVector(skinnedNormals[i]).Normalized());
    }
    // The bone weights and bind poses stay empty, since the bend is already in the vertices.
    baked.uvs = mesh->uvs;
    baked.colors = mesh->colors;
    baked.triangles = mesh->triangles;
    ++baked.version;
}

} // namespace game
