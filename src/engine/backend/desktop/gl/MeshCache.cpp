#include "engine/backend/desktop/gl/MeshCache.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <tuple>

namespace game::gl {

namespace {

/// A mesh not drawn for this many frames leaves the device.
constexpr int FramesKeptUnused = 600;

struct MeshVertex {
    Vector3 position;
    Vector4 normal; // w is 1 where the mesh gives the vertex a normal
    Vector2 uv;
    Color color;
    /// One past the mesh's bones stands for the node, which places a vertex that no bone pulls.
    Vector4 bones;
    Vector4 weights; // adding up to one, with 0 for a bone that the mesh lacks
};

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

void Box::Add(Vector3 point) {
    least = {std::min(least.x, point.x), std::min(least.y, point.y), std::min(least.z, point.z)};
    most = {std::max(most.x, point.x), std::max(most.y, point.y), std::max(most.z, point.z)};
}

void Box::Add(const Box& box) {
    if (!box.IsEmpty()) {
        Add(box.least);
        Add(box.most);
    }
}

// A placed corner's coordinate is a sum of one term for each axis of the box, added in the order that TransformPoint
// adds them, and rounding never turns a larger sum into a smaller one: so the least of the eight corners is the sum of
// the least terms, and the most that of the most, to the bit, without placing each corner.
Box Box::Placed(const Matrix& m) const {
    Box placed;
    if (IsEmpty())
        return placed;
    for (int row = 0; row < 3; ++row) {
        float low[3], high[3];
        for (int axis = 0; axis < 3; ++axis) {
            const float a = m.columns[axis][row] * least[axis];
            const float b = m.columns[axis][row] * most[axis];
            low[axis] = std::min(a, b);
            high[axis] = std::max(a, b);
        }
        placed.least[row] = low[0] + low[1] + low[2] + m.columns[3][row];
        placed.most[row] = high[0] + high[1] + high[2] + m.columns[3][row];
    }
    return placed;
}

Box DeviceMesh::Bounds(const Matrix& toWorld, std::span<const Matrix> pulls) const {
    if (pulls.empty())
        return all.Placed(toWorld);
    // A skinned vertex is a weighted mean of its bones' pulls, so it lies within the boxes that they place.
    Box bounds = unpulled.Placed(toWorld);
    bool missing = false;
    for (size_t bone = 0; bone < byBone.size() && bone < pulls.size(); ++bone) {
        if (pulls[bone].columns[3].w == 0)
            missing = true;
        else
            bounds.Add(byBone[bone].Placed(pulls[bone]));
    }
    // Where all of a vertex's bones are missing, the node places it.
    if (missing)
        bounds.Add(all.Placed(toWorld));
    return bounds;
}

const DeviceMesh& MeshCache::Get(Mesh& mesh) {
    Entry& entry = entries[&mesh];
    const bool fresh = !entry.source; // new, or left by a dead mesh at the same address
    if (fresh || entry.version != mesh.version) {
        if (fresh)
            entry = {};
        entry.source = &mesh;
        entry.version = mesh.version;
        GLint layout = 0, buffer = 0;
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &layout);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
        Upload(mesh, entry.device);
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }
    entry.lastUsed = frame;
    return entry.device;
}

void MeshCache::Upload(const Mesh& mesh, DeviceMesh& device) {
    const int count = mesh.vertices.Count();
    const int bones = mesh.bindPoses.Count();
    const bool weighted = mesh.boneWeights.Count() == count;
    std::vector<MeshVertex> vertices(count);
    device.all = device.unpulled = {};
    device.byBone.assign(bones, {});
    Box uvs;
    int most = 0;
    for (int i = 0; i < count; ++i) {
        MeshVertex& vertex = vertices[i];
        vertex.position = mesh.vertices[i];
        if (mesh.normals.HasIndex(i))
            vertex.normal = Vector4(mesh.normals[i], 1);
        vertex.uv = mesh.uvs.HasIndex(i) ? mesh.uvs[i] : Vector2();
        vertex.color = mesh.colors.HasIndex(i) ? mesh.colors[i] : Color::White;
        uvs.Add(Vector3(vertex.uv, 0));
        device.all.Add(vertex.position);
        float total = 0;
        int pulling = 0;
        if (weighted) {
            const BoneWeight& weight = mesh.boneWeights[i];
            for (int k = 0; k < 4; ++k) {
                // Bones from a file may name no bone at all.
                const int bone = weight.bones[k];
                if (weight.weights[k] <= 0 || bone < 0 || bone >= bones)
                    continue;
                vertex.bones[pulling] = static_cast<float>(bone);
                vertex.weights[pulling++] = weight.weights[k];
                total += weight.weights[k];
                device.byBone[bone].Add(vertex.position);
            }
        }
        most = std::max(most, pulling);
        if (pulling == 0) {
            device.unpulled.Add(vertex.position);
            vertex.bones = {static_cast<float>(bones), 0, 0, 0};
            vertex.weights = {1, 0, 0, 0};
        } else {
            vertex.weights = vertex.weights * (1 / total);
        }
    }
    device.bonesAVertex = !weighted || bones == 0 ? 0 : most <= 1 ? 1 : 4;
    device.uvLeast = {uvs.least.x, uvs.least.y};
    device.uvMost = {uvs.most.x, uvs.most.y};

    // The device must never see an index that leads nowhere.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles.Count());
    const auto exists = [&](int index) { return mesh.vertices.HasIndex(index); };
    for (int i = 0; i + 2 < mesh.triangles.Count(); i += 3)
        if (const int* corners = &mesh.triangles[i]; std::all_of(corners, corners + 3, exists))
            indices.insert(indices.end(), corners, corners + 3);
    device.indexCount = static_cast<GLsizei>(indices.size());
    const auto alike = [&](uint32_t a, uint32_t b) {
        const MeshVertex& one = vertices[a];
        const MeshVertex& other = vertices[b];
        return one.normal == other.normal && one.bones == other.bones && one.weights == other.weights;
    };
    device.flatFaces = true;
    for (size_t i = 0; i + 2 < indices.size() && device.flatFaces; i += 3)
        device.flatFaces = alike(indices[i], indices[i + 1]) && alike(indices[i], indices[i + 2]);
    device.closed = weighted ? false : IsClosed(mesh, indices);

    glBindVertexArray(device.layout);
    glBindBuffer(GL_ARRAY_BUFFER, device.vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint size, size_t offset) {
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offset));
        glEnableVertexAttribArray(index);
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 4, offsetof(MeshVertex, normal));
    attribute(2, 2, offsetof(MeshVertex, uv));
    attribute(3, 4, offsetof(MeshVertex, color));
    attribute(4, 4, offsetof(MeshVertex, bones));
    attribute(5, 4, offsetof(MeshVertex, weights));
}

// Corners at one place are one corner, whatever else they carry. The surface is closed where every edge is met once in
// each direction, and no two triangles lie on each other; a part faces out where its volume, summed over its
// triangles as the device's clockwise front faces see it, is positive.
bool MeshCache::IsClosed(const Mesh& mesh, std::span<const uint32_t> indices) {
    if (indices.empty())
        return false;
    std::map<std::tuple<float, float, float>, int> places;
    std::vector<int> corner(indices.size());
    std::vector<Vector3> at;
    for (size_t i = 0; i < indices.size(); ++i) {
        const Vector3 p = mesh.vertices[static_cast<int>(indices[i])];
        const auto [found, added] = places.try_emplace({p.x, p.y, p.z}, static_cast<int>(at.size()));
        if (added)
            at.push_back(p);
        corner[i] = found->second;
    }
    std::map<std::pair<int, int>, int> edges;
    std::set<std::array<int, 3>> faces;
    std::vector<int> part(at.size());
    for (size_t i = 0; i < part.size(); ++i)
        part[i] = static_cast<int>(i);
    const auto root = [&](int i) {
        while (part[i] != i)
            i = part[i] = part[part[i]];
        return i;
    };
    for (size_t i = 0; i < corner.size(); i += 3) {
        std::array<int, 3> face{corner[i], corner[i + 1], corner[i + 2]};
        for (int k = 0; k < 3; ++k) {
            if (++edges[{face[k], face[(k + 1) % 3]}] > 1)
                return false;
            part[root(face[k])] = root(face[(k + 1) % 3]);
        }
        std::ranges::sort(face);
        if (face[0] == face[1] || face[1] == face[2] || !faces.insert(face).second)
            return false;
    }
    for (const auto& [edge, count] : edges)
        if (!edges.contains({edge.second, edge.first}))
            return false;
    std::map<int, double> volumes;
    for (size_t i = 0; i < corner.size(); i += 3) {
        const Vector3 a = at[corner[i]], b = at[corner[i + 1]], c = at[corner[i + 2]];
        volumes[root(corner[i])] += static_cast<double>(Dot(a, Cross(b, c)));
    }
    return std::ranges::all_of(volumes, [](const auto& item) { return item.second > 0; });
}

void MeshCache::Tidy() {
    ++frame;
    std::erase_if(entries, [&](const auto& item) {
        return !item.second.source || frame - item.second.lastUsed > FramesKeptUnused;
    });
}

} // namespace game::gl
