/*
 * Turns a mesh into drawable geometry in two ways: Build writes out world-space vertices with
 * their light worked out, while Pose only hands over the mesh and its matrix. Both give nothing
 * without a mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "base/Class.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

// Unlit sides keep 0.4 of their colour and fully lit ones all of it; a light of 0.5 gives 0.7.
// Alpha is put back, as light must not change transparency.
Color Lit(Color color, float light) {
    return (color * (0.4f + 0.6f * light)).WithAlpha(color.a);
}

} // namespace

void Mesh::Describe(Class<Mesh>& c) {
    c.Base<Asset>();
    c.Field<&Mesh::vertices>();
    c.Field<&Mesh::normals>();
    c.Field<&Mesh::uvs>();
    c.Field<&Mesh::colors>();
    c.Field<&Mesh::triangles>();
}

void MeshRenderer::Describe(Class<MeshRenderer>& c) {
    c.Base<Renderer>();
    c.Field<&MeshRenderer::mesh>();
}

void MeshRenderer::Build(Geometry& geometry, const Quaternion&) const {
    if (!mesh)
        return;
    const Matrix& toWorld = node()->localToWorld();
    for (int i = 0; i < mesh->vertices.Count(); ++i) {
        // Lists beside the vertices may be empty, so each is checked by index: white, full light
        // and a zero uv stand in.
        Color color = mesh->colors.HasIndex(i) ? mesh->colors[i] : Color::White;
        float light = 1;
        Vector3 normal;
        if (mesh->normals.HasIndex(i)) {
            normal = toWorld.TransformVector(mesh->normals[i]).Normalized();
            light = SunLight(normal);
            color = Lit(color, light);
        }
        geometry.vertices.push_back({toWorld.TransformPoint(mesh->vertices[i]),
                                     mesh->uvs.HasIndex(i) ? mesh->uvs[i] : Vector2(), color, light, normal});
    }
    // Meshes come from files, and the device must never see an index that leads nowhere.
    const auto exists = [this](int index) { return mesh->vertices.HasIndex(index); };
    // A triangle with a bad corner is dropped whole, as are one or two indices left at the end.
    // Indices are copied without an offset, so they fit only if the geometry held no vertices
    // before.
    for (int i = 0; i + 2 < mesh->triangles.Count(); i += 3)
        if (const int* corners = &mesh->triangles[i]; std::all_of(corners, corners + 3, exists))
            geometry.indices.insert(geometry.indices.end(), corners, corners + 3);
}

bool MeshRenderer::Pose(MeshPose& pose) const {
    if (!mesh)
        return false;
    // The pose holds a plain pointer, so it must not outlive the mesh.
    pose = {.mesh = mesh.get(), .toWorld = node()->localToWorld()};
    return true;
}

} // namespace game
