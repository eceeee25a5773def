#include "engine/render/MeshRenderer.h"

#include "base/Class.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

Color Lit(Color color, Vector3 normal) {
    constexpr Vector3 TowardsSun{-0.36f, 0.8f, -0.48f};
    const float light = 0.7f + 0.3f * Dot(normal.Normalized(), TowardsSun);
    return (color * light).WithAlpha(color.a);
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
        Color color = mesh->colors.HasIndex(i) ? mesh->colors[i] : Color::White;
        if (mesh->normals.HasIndex(i))
            color = Lit(color, toWorld.TransformVector(mesh->normals[i]));
        geometry.vertices.push_back(
            {toWorld.TransformPoint(mesh->vertices[i]), mesh->uvs.HasIndex(i) ? mesh->uvs[i] : Vector2(), color});
    }
    // Meshes come from files, and the device must never see an index that leads nowhere.
    const auto exists = [this](int index) { return mesh->vertices.HasIndex(index); };
    for (int i = 0; i + 2 < mesh->triangles.Count(); i += 3)
        if (const int* corners = &mesh->triangles[i]; std::all_of(corners, corners + 3, exists))
            geometry.indices.insert(geometry.indices.end(), corners, corners + 3);
}

} // namespace game
