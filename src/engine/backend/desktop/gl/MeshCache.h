#pragma once

// Keeps meshes on the device: each is uploaded when it is first drawn and again only when its version changes, and a
// mesh that has died or lain unused for a while is let go. Skinning and light happen in the vertex shader.

#include "engine/backend/desktop/gl/Gl.h"
#include "engine/render/Mesh.h"

#include <map>
#include <span>
#include <vector>

namespace game::gl {

/// The most bones that the device skins with, so that their matrices fit the least room for uniforms that OpenGL ES 3
/// promises; a mesh with more is skinned on the processor.
constexpr int DeviceBones = 56;

struct Box {
    Vector3 least{INFINITY, INFINITY, INFINITY};
    Vector3 most{-INFINITY, -INFINITY, -INFINITY};

    bool IsEmpty() const { return least.x > most.x; }
    void Add(Vector3 point);
    void Add(const Box& box);
    /// The box around this one placed by `m`.
    Box Placed(const Matrix& m) const;
};

struct DeviceMesh {
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount = 0;
    /// 1 when no vertex follows more than one bone, else 4; 0 without bones.
    int bonesAVertex = 0;
    /// In the mesh's space: of all vertices, of those that no bone pulls, and by bone of those that it pulls.
    Box all;
    Box unpulled;
    std::vector<Box> byBone;
    /// Of the texture coordinates.
    Vector2 uvLeast, uvMost;
    /// Each triangle's corners have one normal and follow the same bones alike, so however it is posed a triangle is
    /// lit the same all over.
    bool flatFaces = false;
    /// Each of its parts is a closed surface whose triangles face out: from outside, the faces turned away are hidden
    /// behind those turned towards the eye, so an opaque one may leave them out.
    bool closed = false;

    /// Holds every vertex where `pulls` puts it, as the vertex shader does.
    Box Bounds(const Matrix& toWorld, std::span<const Matrix> pulls) const;
};

class MeshCache {
public:
    /// Uploads the mesh if need be, leaving the vertex array and array buffer that were bound.
    const DeviceMesh& Get(Mesh& mesh);
    /// Between frames.
    void Tidy();

private:
    struct Entry {
        Weak<Mesh> source;
        uint32_t version = 0;
        int lastUsed = 0;
        DeviceMesh device;
    };

    static void Upload(const Mesh& mesh, DeviceMesh& device);
    static bool IsClosed(const Mesh& mesh, std::span<const uint32_t> indices);

    std::map<const Mesh*, Entry> entries;
    int frame = 0;
};

} // namespace game::gl
