/*
 * Turns the bytes of a .glb or .gltf file into a Template. LoadModel has tinygltf parse them
 * without touching the file system, then ModelBuilder grows a temporary node tree, from which the
 * template is made before the tree is destroyed. Geometry passes through Reader, which checks
 * accessors against the buffers, and is mirrored in x on its way into the engine's space. Skins
 * are bound last, because they refer to nodes by index. Content that cannot be used ends the load
 * through Refuse.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/models/Models.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/templates/Template.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>

namespace game {

namespace {

// It never returns, so the code after a check can rely on what was checked. The path in front
// tells which asset failed.
[[noreturn]] void Refuse(const AssetFile& file, std::string_view why) {
    Throw(ErrorKind::Format, Format("{0}: {1}", file.path, why));
}

// Their x is our -x.
Vector3 Mirrored(Vector3 v) {
    // glTF space is right-handed and the engine's is left-handed; negating one axis leads from one
    // to the other.
    return {-v.x, v.y, v.z};
}
Quaternion Mirrored(Quaternion q) {
    // A mirror in x keeps turns about x and reverses those about y and z: 90 degrees about y
    // becomes -90.
    return {q.x, -q.y, -q.z, q.w};
}
Matrix Mirrored(Matrix m) {
    // Negates row 0 and column 0, which is the mirror applied on both sides of the matrix. The
    // element at (0, 0) is negated twice and so keeps its sign.
    for (int i = 0; i < 4; ++i) {
        m.At(0, i) = -m.At(0, i);
        m.At(i, 0) = -m.At(i, 0);
    }
    return m;
}

/// Reads the elements of one accessor as floats, `width` a piece. Every byte that an accessor names is checked against
/// its buffer view before anything is made for it, so no count in the file makes more than the file holds.
class Reader {
public:
    // Only references are kept, so the model and the file must outlive the reader.
    Reader(const tinygltf::Model& model, const AssetFile& file) : model(model), file(file) {}

    std::vector<float> Floats(int accessorIndex, int width) const {
        return Elements<float>(accessorIndex, width, &Reader::Component);
    }

    std::vector<int> Integers(int accessorIndex, int width) const {
        return Elements<int>(accessorIndex, width, &Reader::Whole);
    }

    // This is the count the file claims. It is checked against the buffers only when the elements
    // are read.
    size_t Count(int accessorIndex) const { return Accessor(accessorIndex).count; }

    /// The number of components in each element: 1 to 16, or 0 for an unknown type.
    int Width(int accessorIndex) const {
        // tinygltf returns a negative number for an unknown type; the maximum turns that into 0, a
        // width that SpanOf refuses.
        return std::max(0, tinygltf::GetNumComponentsInType(Accessor(accessorIndex).type));
    }

private:
    /// Where an accessor's elements lie; `first` is null when they are all zeros.
    struct Span {
        const unsigned char* first = nullptr;
        // Bytes from the start of one element to the start of the next, which exceeds the
        // element's size when attributes are interleaved.
        size_t stride = 0;
        size_t componentSize = 0;
    };

    const tinygltf::Accessor& Accessor(int index) const {
        // The sign is tested before the cast, which would turn a negative index into a huge one.
        if (index < 0 || static_cast<size_t>(index) >= model.accessors.size())
            Refuse(file, Format("there is no accessor {0}", index));
        return model.accessors[index];
    }

    // Checks one accessor completely and returns where its elements lie. Elements calls it before
    // allocating, so a count that is too large is refused before it costs memory.
    Span SpanOf(int index, const tinygltf::Accessor& accessor, int width) const {
        if (tinygltf::GetNumComponentsInType(accessor.type) != width || width <= 0)
            Refuse(file, Format("accessor {0} has the wrong shape", index));
        if (accessor.sparse.isSparse)
            Refuse(file, Format("accessor {0} is sparse, which is not read", index));
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        if (size <= 0)
            Refuse(file, Format("accessor {0} has an unknown component type", index));
        const size_t elementSize = static_cast<size_t>(size) * width;
        // An accessor without a buffer view stands for zeros in glTF. No bytes back its count, so
        // the size of the file limits it: 1200 bytes allow 100 elements of width 3, at 4 bytes a
        // float.
        if (accessor.bufferView < 0) {
            // All zeros, and still no more of them than the file has bytes.
            if (accessor.count > file.bytes.size() / (sizeof(float) * width))
                Refuse(file, Format("accessor {0} has more elements than the file has bytes", index));
            return {};
        }
        if (static_cast<size_t>(accessor.bufferView) >= model.bufferViews.size())
            Refuse(file, Format("accessor {0} leads to no buffer view", index));
        const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size())
            Refuse(file, Format("the buffer view of accessor {0} leads to no buffer", index));
        // For a buffer of 100 bytes, a view of 40 bytes may start at 60 at the latest.
        const std::vector<unsigned char>& data = model.buffers[view.buffer].data;
        // Subtractions only, each of a smaller size from a larger one, so that nothing wraps.
        if (view.byteLength > data.size() || view.byteOffset > data.size() - view.byteLength)
            Refuse(file, Format("the buffer view of accessor {0} reaches past its buffer", index));
        // A stride of 0 means that the elements are tightly packed.
        const size_t stride = view.byteStride ? view.byteStride : elementSize;
        // This also guarantees a stride of at least 1 for the division below.
        if (stride < elementSize)
            Refuse(file, Format("the elements of accessor {0} overlap", index));
        const size_t room = view.byteLength;
        // The order of the tests matters, as each makes the next subtraction valid. The last
        // element needs only its own size, not a whole stride: with 32 bytes of room, elements of
        // 12 and a stride of 20, (32 - 12) / 20 = 1, so two elements fit.
        const bool fits =
            accessor.count == 0 || (accessor.byteOffset <= room && elementSize <= room - accessor.byteOffset &&
                                    accessor.count - 1 <= (room - accessor.byteOffset - elementSize) / stride);
        if (!fits)
            Refuse(file, Format("accessor {0} reaches past its buffer view", index));
        return {data.data() + view.byteOffset + accessor.byteOffset, stride, static_cast<size_t>(size)};
    }

    /// The components of the accessor's elements, each read by `read`.
    template <class T>
    std::vector<T> Elements(int accessorIndex, int width,
                            T (*read)(const tinygltf::Accessor&, const unsigned char*)) const {
        const tinygltf::Accessor& accessor = Accessor(accessorIndex);
        const Span span = SpanOf(accessorIndex, accessor, width);
        // The vector starts out as zeros, which is already the answer for an accessor without a
        // buffer view.
        std::vector<T> values(accessor.count * width);
        ForEach(span, accessor.count, width, [&](size_t element, int component, const unsigned char* bytes) {
            // The result is packed whatever the stride was: component 1 of element 2 at width 3
            // goes to place 7.
            values[element * width + component] = read(accessor, bytes);
        });
        return values;
    }

    // Passes each component's address to `visit`. With a stride of 16 and components of 4 bytes,
    // component 1 of element 2 is 36 bytes after `first`.
    template <class Visit>
    static void ForEach(const Span& span, size_t count, int width, Visit visit) {
        if (!span.first)
            return; // left as zeros
        for (size_t element = 0; element < count; ++element)
            for (int component = 0; component < width; ++component)
                visit(element, component, span.first + element * span.stride + component * span.componentSize);
    }

    static float Component(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float value;
            // Copied, because the bytes need not be aligned for a float.
            std::memcpy(&value, bytes, sizeof value);
            // NaN and infinity become 0, so they cannot spread into positions or weights.
            return std::isfinite(value) ? value : 0;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            // Normalized integers stand for fractions, so 255 becomes 1; others keep their whole
            // value.
            return accessor.normalized ? bytes[0] / 255.0f : bytes[0];
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t value;
            std::memcpy(&value, bytes, sizeof value);
            return accessor.normalized ? value / 65535.0f : value;
        }
        default:
            return static_cast<float>(Whole(accessor, bytes));
        }
    }

    // Reads an integer component. Whatever does not fit an int, or is not an integer type, gives
    // -1, which is no valid index.
    static int Whole(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return bytes[0];
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            // The cast brings back the sign: byte 255 is -1.
            return static_cast<int8_t>(bytes[0]);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t value;
            std::memcpy(&value, bytes, sizeof value);
            return value;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t value;
            std::memcpy(&value, bytes, sizeof value);
            return value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t value;
            std::memcpy(&value, bytes, sizeof value);
            // Values above INT32_MAX would not fit an int.
            return value > INT32_MAX ? -1 : static_cast<int>(value);
        }
        default:
            return -1;
        }
    }

    // Both belong to the caller.
    const tinygltf::Model& model;
    const AssetFile& file;
};

/// Builds the tree of one file.
class ModelBuilder {
public:
    ModelBuilder(const tinygltf::Model& model, const AssetFile& file) : model(model), file(file), read(model, file) {}

    Ref<Node> Build() {
        // The root is an extra node named after the file, so a scene with several top nodes still
        // gives a single tree.
        const Ref<Node> root = Node::Create(file.name);
        // Sized before any node is added, because AddNode and BindSkin look nodes up by their glTF
        // index.
        nodes.resize(model.nodes.size());
        // tinygltf leaves a negative number when the file names no default scene, and the first is
        // taken then. A file without scenes gives only the root.
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        std::vector<int> tops;
        if (static_cast<size_t>(scene) < model.scenes.size())
            tops = model.scenes[scene].nodes;
        for (const int top : tops)
            AddNode(top, root, 0);
        // Skins name nodes anywhere in the tree, so they are bound once all exist.
        for (const auto& [index, renderer] : skinned)
            BindSkin(index, *renderer);
        return root;
    }

private:
    void AddNode(int index, const Ref<Node>& parent, int depth) {
        // An entry already filled means a second parent or a cycle, and both are refused. Depth
        // starts at 0 for top nodes and may reach 64, which bounds the recursion.
        if (index < 0 || static_cast<size_t>(index) >= model.nodes.size() || nodes[index] || depth > 64)
            Refuse(file, Format("node {0} is missing or used twice", index));
        const tinygltf::Node& source = model.nodes[index];
        // Nameless nodes are called by their index, such as Node3.
        const Ref<Node> node = Node::Create(source.name.empty() ? Format("Node{0}", index) : source.name, parent);
        // Recorded before the children are visited, so a child list that leads back to this node
        // is caught.
        nodes[index] = node;
        Place(source, *node);
        if (source.mesh >= 0)
            AddMesh(source, *node);
        for (const int child : source.children)
            AddNode(child, node, depth + 1);
    }

    static void Place(const tinygltf::Node& source, Node& node) {
        // glTF gives a node either a matrix or separate parts, so the parts below are not looked
        // at after a matrix.
        if (source.matrix.size() == 16) {
            Matrix m;
            // The file lists the matrix column by column: value 13 goes to column 3, row 1, the y
            // of the translation.
            for (int i = 0; i < 16; ++i)
                m.columns[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
            m = Mirrored(m);
            // Each column is the image of one axis, so its length is the scale along that axis.
            // Columns 2 and 1, the images of z and y, then give the rotation.
            const Vector3 scale{m.columns[0].xyz().Length(), m.columns[1].xyz().Length(), m.columns[2].xyz().Length()};
            const Vector3 forward = m.columns[2].xyz().Normalized();
            const Vector3 up = m.columns[1].xyz().Normalized();
            node.SetLocalPosition(m.columns[3].xyz());
            node.SetLocalRotation(Quaternion::Looking(forward, up));
            node.SetLocalScale(scale);
            return;
        }
        // An absent part is an empty list in tinygltf, and the node keeps its own default for it.
        if (source.translation.size() == 3)
            node.SetLocalPosition(
                Mirrored(Vector3(static_cast<float>(source.translation[0]), static_cast<float>(source.translation[1]),
                                 static_cast<float>(source.translation[2]))));
        // glTF stores x, y, z, w, the order of Quaternion's fields.
        if (source.rotation.size() == 4)
            node.SetLocalRotation(
                Mirrored(Quaternion{static_cast<float>(source.rotation[0]), static_cast<float>(source.rotation[1]),
                                    static_cast<float>(source.rotation[2]), static_cast<float>(source.rotation[3])}));
        // Scale is not mirrored, since a stretch along x is the same in both directions.
        if (source.scale.size() == 3)
            node.SetLocalScale({static_cast<float>(source.scale[0]), static_cast<float>(source.scale[1]),
                                static_cast<float>(source.scale[2])});
    }

    // Gives each primitive a renderer of its own, because each has its own material. The caller
    // has already ruled out a negative mesh index.
    void AddMesh(const tinygltf::Node& source, Node& node) {
        if (static_cast<size_t>(source.mesh) >= model.meshes.size())
            Refuse(file, Format("there is no mesh {0}", source.mesh));
        const tinygltf::Mesh& gltfMesh = model.meshes[source.mesh];
        for (size_t part = 0; part < gltfMesh.primitives.size(); ++part) {
            // The first part sits on the node itself and the others on child nodes: the second
            // part of Body goes to Body_1.
            const Ref<Node> holder =
                part == 0 ? Ref(&node) : Node::Create(Format("{0}_{1}", node.name(), part), Ref(&node));
            const tinygltf::Primitive& primitive = gltfMesh.primitives[part];
            // Strips, fans, lines and points would need other index handling than ReadMesh has.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
                Refuse(file, "only triangles are drawn");
            // Nodes that share a glTF mesh each get a new Mesh. BindSkin relies on this, as it
            // appends bind poses to the mesh and a shared one would collect them twice.
            const Ref<Mesh> mesh = ReadMesh(primitive, source.skin >= 0);
            const Ref<Material> material = primitive.material >= 0 ? MaterialOf(primitive.material) : nullptr;
            if (source.skin >= 0) {
                const Ref<SkinnedMeshRenderer> renderer = holder->Add<SkinnedMeshRenderer>();
                renderer->mesh = mesh;
                renderer->SetMaterial(material);
                // The skin waits here until Build has made the whole tree.
                skinned.emplace_back(source.skin, renderer);
            } else {
                const Ref<MeshRenderer> renderer = holder->Add<MeshRenderer>();
                renderer->mesh = mesh;
                renderer->SetMaterial(material);
            }
        }
    }

    // Gives the accessor index of a named attribute, or -1 when the primitive does not have it.
    int Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    }

    Ref<Mesh> ReadMesh(const tinygltf::Primitive& primitive, bool skin) {
        const Ref<Mesh> mesh = New<Mesh>();
        const int positions = Attribute(primitive, "POSITION");
        if (positions < 0)
            Refuse(file, "a mesh part has no positions");
        // Positions are required and set the vertex count that the other attributes are compared
        // with.
        const std::vector<float> p = read.Floats(positions, 3);
        const size_t count = p.size() / 3;
        for (size_t i = 0; i < count; ++i)
            mesh->vertices.Add(Mirrored(Vector3(p[3 * i], p[3 * i + 1], p[3 * i + 2])));
        // An optional attribute whose count differs is left out, so each list in the mesh is
        // either empty or as long as `vertices`.
        if (const int normals = Attribute(primitive, "NORMAL"); normals >= 0 && read.Count(normals) == count) {
            const std::vector<float> n = read.Floats(normals, 3);
            for (size_t i = 0; i < count; ++i)
                mesh->normals.Add(Mirrored(Vector3(n[3 * i], n[3 * i + 1], n[3 * i + 2])));
        }
        if (const int uvs = Attribute(primitive, "TEXCOORD_0"); uvs >= 0 && read.Count(uvs) == count) {
            const std::vector<float> t = read.Floats(uvs, 2);
            // Their pictures start at the top.
            for (size_t i = 0; i < count; ++i)
                mesh->uvs.Add({t[2 * i], 1 - t[2 * i + 1]});
        }
        if (const int colors = Attribute(primitive, "COLOR_0"); colors >= 0 && read.Count(colors) == count) {
            // glTF allows colours with or without alpha, so the width is asked for first; without
            // alpha the vertex is opaque.
            const int width = read.Width(colors);
            if (width != 3 && width != 4)
                Refuse(file, Format("accessor {0} has the wrong shape", colors));
            const std::vector<float> c = read.Floats(colors, width);
            for (size_t i = 0; i < count; ++i)
                mesh->colors.Add({c[width * i], c[width * i + 1], c[width * i + 2], width == 4 ? c[width * i + 3] : 1});
        }
        const int joints = Attribute(primitive, "JOINTS_0");
        const int weights = Attribute(primitive, "WEIGHTS_0");
        // Joints and weights are useful only together, and only on a node that has a skin.
        if (skin && joints >= 0 && weights >= 0 && read.Count(joints) == count && read.Count(weights) == count) {
            const std::vector<int> j = read.Integers(joints, 4);
            const std::vector<float> w = read.Floats(weights, 4);
            for (size_t i = 0; i < count; ++i) {
                BoneWeight weight;
                for (int k = 0; k < 4; ++k) {
                    // These are places in the skin's joint list, not node indices. BindSkin fills
                    // `bones` in that same order.
                    weight.bones[k] = j[4 * i + k];
                    weight.weights[k] = w[4 * i + k];
                }
                mesh->boneWeights.Add(weight);
            }
        }
        // Without indices, each three vertices in a row make one triangle.
        if (primitive.indices >= 0) {
            for (const int index : read.Integers(primitive.indices, 1))
                mesh->triangles.Add(index);
        } else {
            for (size_t i = 0; i < count; ++i)
                mesh->triangles.Add(static_cast<int>(i));
        }
        // Drops an incomplete triangle at the end: of 8 indices, 2 are removed from place 6 on.
        mesh->triangles.RemoveRange(mesh->triangles.Count() - mesh->triangles.Count() % 3, mesh->triangles.Count() % 3);
        // Their front faces wind anticlockwise; ours clockwise.
        for (int i = 0; i + 2 < mesh->triangles.Count(); i += 3)
            std::swap(mesh->triangles[i + 1], mesh->triangles[i + 2]);
        return mesh;
    }

    // Fills the renderer's bones and the mesh's bind poses side by side, one of each per joint. It
    // needs the finished `nodes` list.
    void BindSkin(int index, SkinnedMeshRenderer& renderer) {
        if (index < 0 || static_cast<size_t>(index) >= model.skins.size())
            Refuse(file, Format("there is no skin {0}", index));
        const tinygltf::Skin& skin = model.skins[index];
        std::vector<float> inverses;
        // The matrices are optional in glTF, and without them each joint keeps the identity.
        if (skin.inverseBindMatrices >= 0)
            inverses = read.Floats(skin.inverseBindMatrices, 16);
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            const int joint = skin.joints[i];
            // A joint that leads to no node still takes up a place as null; skipping it would
            // shift the joints after it away from their vertex indices and bind poses.
            renderer.bones.Add(joint >= 0 && static_cast<size_t>(joint) < nodes.size() ? nodes[joint] : nullptr);
            Matrix bind;
            // Joint i needs 16 * (i + 1) floats: with 48 floats, joints 0 to 2 get matrices and
            // joint 3 the identity.
            if (inverses.size() >= 16 * (i + 1))
                for (int k = 0; k < 16; ++k)
                    bind.columns[k / 4][k % 4] = inverses[16 * i + k];
            // Vertices and nodes are mirrored already, so the matrix that leads from one to the
            // other has to match.
            renderer.mesh->bindPoses.Add(Mirrored(bind));
        }
        // The skeleton root is optional in glTF; without one, `rootBone` is left as it was.
        if (skin.skeleton >= 0 && static_cast<size_t>(skin.skeleton) < nodes.size())
            renderer.rootBone = nodes[skin.skeleton];
    }

    // Makes each glTF material once and returns the same object to all parts that use it. The
    // index must not be negative, which AddMesh ensures.
    Ref<Material> MaterialOf(int index) {
        if (static_cast<size_t>(index) >= model.materials.size())
            Refuse(file, Format("there is no material {0}", index));
        if (const auto found = materials.find(index); found != materials.end())
            return found->second;
        const tinygltf::Material& source = model.materials[index];
        const tinygltf::Value& extras = source.extras;
        Ref<Shader> shader;
        // The file can choose an engine shader by name in the material's extras. Without that, the
        // material is created with a null shader.
        if (extras.IsObject() && extras.Has("shader") && extras.Get("shader").IsString())
            shader = file.Require<Shader>("Shader/" + extras.Get("shader").Get<std::string>());
        const Ref<Material> material = New<Material>(shader);
        material->name = source.name;
        const std::vector<double>& base = source.pbrMetallicRoughness.baseColorFactor;
        // The factor is set only when it has all four channels.
        if (base.size() == 4)
            material->SetColor("_Color", {static_cast<float>(base[0]), static_cast<float>(base[1]),
                                          static_cast<float>(base[2]), static_cast<float>(base[3])});
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
            material->SetTexture(Material::MainTexture, TextureOf(texture));
        // The `shader` entry comes by here as well, but it is text and SetExtra passes over it.
        if (extras.IsObject())
            for (const std::string& key : extras.Keys())
                SetExtra(*material, key, extras.Get(key));
        materials.emplace(index, material);
        return material;
    }

    // Extras become shader properties of the same name: a number sets a float and an array of four
    // a vector. Other kinds of value are ignored.
    static void SetExtra(Material& material, const std::string& key, const tinygltf::Value& value) {
        if (value.IsNumber()) {
            material.SetFloat(key, static_cast<float>(value.GetNumberAsDouble()));
        } else if (value.IsArray() && value.ArrayLen() == 4) {
            // Starts as zeros, so an element that is not a number stays 0: [1, "a", 2, 3] gives
            // (1, 0, 2, 3).
            Vector4 v;
            for (int i = 0; i < 4; ++i)
                if (value.Get(i).IsNumber())
                    v[i] = static_cast<float>(value.Get(i).GetNumberAsDouble());
            material.SetVector(key, v);
        }
    }

    // Follows the texture to its image and hands over that image's encoded bytes, which
    // KeepPicture stored.
    Ref<Texture> TextureOf(int index) {
        if (static_cast<size_t>(index) >= model.textures.size())
            Refuse(file, Format("there is no texture {0}", index));
        const int image = model.textures[index].source;
        if (image < 0 || static_cast<size_t>(image) >= model.images.size())
            Refuse(file, Format("texture {0} has no picture", index));
        // The loader below keeps pictures as they were written, and the engine decodes them as it does any other.
        const std::vector<unsigned char>& bytes = model.images[image].image;
        return TextureFromFile(Bytes(bytes.begin(), bytes.end()));
    }

    const tinygltf::Model& model;
    const AssetFile& file;
    Reader read;
    // By glTF index; null for nodes that are not reached from the chosen scene.
    std::vector<Ref<Node>> nodes;
    // Skin index and the renderer that waits for it.
    std::vector<std::pair<int, Ref<SkinnedMeshRenderer>>> skinned;
    // By glTF index, filled by MaterialOf on first use.
    std::map<int, Ref<Material>> materials;
};

// Takes the place of tinygltf's own image decoding and keeps the encoded bytes for TextureOf.
bool KeepPicture(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // Copied, so that the picture lasts as long as the model.
    image->image.assign(bytes, bytes + size);
    image->width = image->height = 1;
    return true;
}

// Together with the three functions below, this keeps tinygltf off the file system. Buffers and
// pictures have to be inside the model file.
bool NoFileExists(const std::string&, void*) {
    return false;
}
std::string SamePath(const std::string& path, void*) {
    return path;
}
// The message travels through tinygltf's error text and can end up in what Refuse throws.
bool ReadNoFile(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    *error = "files beside a model are not read: " + path;
    return false;
}
bool WriteNoFile(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    *error = "models are not written";
    return false;
}

Ref<Asset> LoadModel(const AssetFile& file) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepPicture, nullptr);
    // Has to be set before loading. The functions stand in the order of tinygltf's callback
    // struct: exists, expand path, read, write, user data.
    loader.SetFsCallbacks({NoFileExists, SamePath, ReadNoFile, WriteNoFile, nullptr});
    tinygltf::Model model;
    std::string error, warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes.data());
    // The extension alone chooses between the binary and the text format, and its case does not
    // matter.
    const bool loaded =
        ToLower(file.path).ends_with(".glb")
            ? loader.LoadBinaryFromMemory(&model, &error, &warning, bytes, static_cast<unsigned>(file.bytes.size()))
            : loader.LoadASCIIFromString(&model, &error, &warning, reinterpret_cast<const char*>(bytes),
                                         static_cast<unsigned>(file.bytes.size()), "");
    // tinygltf may fail without a message, so a general one takes its place.
    if (!loaded)
        Refuse(file, error.empty() ? "not a model" : error);
    // The builder lives only for this statement, and `tree` keeps the root afterwards.
    const Ref<Node> tree = ModelBuilder(model, file).Build();
    const Ref<Template> result = Template::FromTree(*tree);
    // The nodes served only as the source of the template, so they are destroyed here instead of
    // staying around as live nodes.
    tree->DestroyNow();
    return result;
}

} // namespace

// Has to run before the first model is loaded. One function serves both extensions, because
// LoadModel tells the formats apart itself.
void RegisterModels() {
    for (const char* extension : {".glb", ".gltf"})
        Assets::Get().AddLoader(extension, LoadModel);
}

} // namespace game
