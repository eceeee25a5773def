#pragma once

// A renderer shows something in the world, to every camera that sees its node's layer. Opaque ones are drawn first;
// the rest, together with the camera's canvases, by sorting order, then by render queue, then from far to near.

#include "base/Enum.h"
#include "base/List.h"
#include "engine/math/Math.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace game {

class Material;
class Mesh;
class Texture;

/// Which faces of a piece of geometry are left out. A front face winds clockwise as the camera sees it.
GAME_ENUM(FaceCull, Off, Back, Front);

/// What a renderer hands to the back end: triangles in the world, seen from both sides unless `cull` says otherwise.
struct Geometry {
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
        /// How much the sun lights it, 0..1; the toon looks cut this into light and shadow.
        float light = 1;
        /// In the world; zero where it does not matter.
        Vector3 normal;
    };

    /// From the lower left corner, clockwise.
    void AddQuad(Vector3 lowerLeft, Vector3 right, Vector3 up, const Rect& uv, Color color);
    /// Adds to an empty `hull` the outline of this geometry: a copy pushed `width` out along the normals, in one
    /// colour, that shows only the faces the body leaves out, so only its rim stands out behind the body. A body
    /// narrower than `width` on every side gets none.
    void BuildOutlineHull(float width, Color color, Geometry& hull) const;

    Ref<Texture> texture; // null: the material's main texture
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    FaceCull cull = FaceCull::Off;
    /// Where set, a drawing is rasterised for the size that its picture's width shows along this line in the world,
    /// rather than for that of the first triangle: what draws one picture in many sizes gives its largest, so that a
    /// larger one coming first never calls for a raster of its own.
    std::optional<std::pair<Vector3, Vector3>> sizing;
};

/// A mesh as a renderer places it now, for a back end that keeps the mesh on the device and moves and lights its
/// vertices there. Drawn that way it looks as Build's geometry does.
struct MeshPose {
    Mesh* mesh = nullptr;
    /// Places the vertices that no bone pulls.
    Matrix toWorld;
    /// By the mesh's bone indices; all zeros for a missing bone. Empty when no vertex follows the bones.
    std::span<const Matrix> pulls;
    /// The light falls on every vertex, as on one whose normal is missing: else only on those with normals.
    bool lightsEveryVertex = false;
    /// The light is multiplied into the colour of each vertex that it falls on.
    bool lightsColor = true;
    FaceCull cull = FaceCull::Off;
};

/// The light term of a vertex whose normal in the world is `normal`: one facing the sun is 1, one facing away 0.
float SunLight(Vector3 normal);

class Renderer : public Component {
public:
    static void Describe(Class<Renderer>& c);

    /// Null draws the plain picture.
    const Ref<Material>& sharedMaterial() const { return usedMaterial; }
    void SetMaterial(Ref<Material> material);
    /// The renderer's own copy, made on first use, which it draws with from then on. Null without a material.
    Ref<Material> material();

    /// Adds to an empty geometry. `facing` is the camera's rotation, for what always turns towards it.
    virtual void Build(Geometry& geometry, const Quaternion& facing) const = 0;
    /// A renderer that draws one mesh says here how, so that the back end may keep the mesh on the device. False: use
    /// Build.
    virtual bool Pose(MeshPose&) const { return false; }

    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RunningRenderers;

    Ref<Material> usedMaterial;
    Weak<Material> ownCopy;
    int runningSlot = -1; // its place in the running renderers' list
};

/// The engine's service that lists the running renderers, in the order they started. A renderer that stops leaves a
/// null in its place, so that a scene taken apart does not move the list along once for each of its renderers; the
/// nulls are swept out once they are half of the list.
class RunningRenderers final : public Object {
public:
    /// Null where a renderer has stopped.
    const List<Ref<Renderer>>& all() const { return slots; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

private:
    List<Ref<Renderer>> slots;
    int stopped = 0;
};

} // namespace game
