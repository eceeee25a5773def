#pragma once

#include "base/List.h"
#include "engine/backend/desktop/gl/Batcher.h"
#include "engine/backend/desktop/gl/KeptPictures.h"
#include "engine/backend/desktop/gl/TextureCache.h"
#include "engine/math/Matrix.h"
#include "engine/render/Renderer.h"

#include <unordered_map>

namespace game {
class Camera;
class Canvas;
} // namespace game

namespace game::gl {

/// Turns what one camera sees, renderers and canvases, into batches in drawing order. Vertices are projected here
/// rather than on the device, so that things of different nodes can share a call. A long view goes to the device in
/// parts as it grows, so that it takes in the first while the rest are built, and draws them all at the view's end.
class CameraPass {
public:
    CameraPass(Batcher& batcher, TextureCache& textures, MeshCache& meshes)
        : batcher(batcher), textures(textures), meshes(meshes) {}
    CameraPass(const CameraPass&) = delete;

    /// Collects and orders what `camera` sees in `viewport` of `target`, for AddView to draw. A null camera stands for
    /// the canvases that lie on the screen itself. With `clears` the camera has cleared colour, depth and stencil there
    /// with its background: gives whether the picture kept of what it draws first takes the place of all of that, so
    /// that the clear can be left out.
    bool Collect(const Camera* camera, const Target& target, PixelRect viewport, bool clears = false);
    /// Draws what was collected last into `target`. Gives the number of calls that the parts drawn into it so far took;
    /// the rest waits in the batcher.
    int AddView(const Target& target);
    /// Covers `viewport` with the same part of `source`, seen through `material`.
    void AddScreenQuad(const Surface& source, PixelRect viewport, const Material& material);
    /// Between frames: lets go of what was kept for views and drew none lately.
    void Tidy();
    /// Of what `camera`, the one collected, draws next, the largest rectangle of pixels in `viewport` that one quad of
    /// a canvas covers whatever was drawn there before: opaque, without blending, and tested against neither depth nor
    /// stencil.
    std::optional<PixelRect> Covered(const Camera& camera, PixelRect viewport);

private:
    friend class KeptPictures;

    struct Item {
        bool blended;
        bool foreground; // not the background
        int sortingOrder;
        int renderQueue;
        float distance;
        size_t arrival;
        const Renderer* renderer; // or else a batch of a canvas:
        Canvas* canvas;
        const DrawList* list;
        const DrawBatch* batch;
    };

    void CollectRenderers(const Camera& camera);
    void CollectCanvases(const List<Ref<Canvas>>& canvases);
    void AddRenderer(const Renderer& renderer, const Quaternion& facing);
    /// False when the mesh must be built on the processor after all.
    bool AddMesh(const Renderer& renderer, const MeshPose& pose);
    Rect AreaOf(const Box& box) const;
    /// Whether all of `box` lies beyond the camera's near plane.
    bool BeyondNearPlane(const Box& box) const;
    void AddCanvasBatch(const Item& item);
    /// Of a renderer in a canvas: the scissor of the clips and masks above it, which cut it as they cut the canvas's
    /// graphics (a mask by its rectangle). Nothing where none is above it.
    std::optional<PixelRect> ScissorAbove(const Node& node) const;
    /// Of a batch of a canvas placed by `toWorld`: the scissor of its clip.
    std::optional<PixelRect> ScissorOf(const DrawBatch& batch, const Matrix& toWorld) const;
    /// The pixels that the quad of two triangles at `six` covers wholly, where it is upright on the screen and cut by
    /// no plane of the camera. With `exact`, only where those are all the pixels it draws, whatever way the device
    /// rounds: no pixel's middle lies on or near an edge.
    std::optional<PixelRect> QuadCover(const DrawList& list, std::span<const uint32_t> six, const Matrix& toWorld,
                                       bool exact = false) const;
    int FlushPart(const Target& target) const;
    /// What a material does to vertices.
    struct Finish {
        explicit Finish(const Material* material);
        /// Premultiplied; without alpha a colour covers nothing and so is added.
        uint32_t Pack(Color color) const;

        Look look = Look::Plain;
        Blend blend = Blend::Alpha;
        Color tint = Color::White;
        Vector2 uvScale = Vector2::One;
        Vector2 uvOffset;
        Ref<Texture> mainTexture;
        /// Of an opaque toon body's hull; 0 without one.
        float outlineWidth = 0;
        Color outlineColor;
    };
    const Finish& FinishOf(const Material* material);
    struct KnownFinish {
        uint64_t revision = 0;
        const Shader* shader = nullptr;
        Finish finish{nullptr};
        int lastUsed = 0;
    };

    /// What a batch of a canvas came to when it was last placed. While its list keeps its version, and the canvas's
    /// place, the camera, the viewport, the material's finish and the picture's region stay too, the same vertices go
    /// to the batcher again without being placed anew.
    struct CanvasRun {
        struct Key {
            Matrix toWorld;
            Matrix worldToClip;
            PixelRect area;
            Look look = Look::Plain;
            Blend blend = Blend::Alpha;
            Color tint;
            Vector2 uvScale;
            Vector2 uvOffset;
            float rimTexels = 0;
            int textureWidth = 0;
            int textureHeight = 0;

            bool operator==(const Key&) const = default;
        };
        uint64_t version = 0;
        bool filled = false;
        Key key;
        bool leavesPicture = false;
        Vector2 uvLeast;
        Vector2 uvMost;
        std::optional<float> zoom;
        Region region;
        bool allOpaque = false;
        bool allSolid = false;
        /// Placed, in the region's uv, and where they lie on the screen.
        std::vector<Vertex> vertices;
        Rect area;
    };
    /// The runs of one list, by batch.
    struct ListRuns {
        std::vector<CanvasRun> runs;
        int lastUsed = 0;
    };
    CanvasRun& RunOf(const DrawList& list, uint32_t batch);

    /// Triangles for the batcher, with what they are placed and drawn with.
    template <class Source>
    struct Triangles {
        DrawState state;
        const Material* material = nullptr;
        Texture* texture = nullptr;
        /// From the vertices' space into the world; renderers give theirs in the world already.
        Matrix toWorld;
        std::span<const Source> vertices;
        std::span<const uint32_t> indices;
        /// The index of the first of `vertices`.
        uint32_t firstIndexed = 0;
        /// Of the rim's look: its width in texels of the picture.
        float rimTexels = 0;
        /// Pixels to a texel of the picture, where it is known already.
        std::optional<float> zoom;
        /// Covers what lies behind it wherever its vertices are opaque.
        bool knownOpaque = false;
        /// Where a batch of a canvas keeps what it was placed with.
        CanvasRun* run = nullptr;
    };
    template <class Source>
    void AddTriangles(Triangles<Source> triangles);
    float Zoom(const Texture& texture, std::span<const uint32_t> indices, uint32_t firstIndexed) const;
    Vector2 ToPixels(Vector4 projected) const;
    /// As the current camera sees it.
    FaceCull Culled(FaceCull cull) const;

    Batcher& batcher;
    TextureCache& textures;
    MeshCache& meshes;
    Matrix worldToClip;
    PixelRect area;
    KeptPictures kept{*this};
    // Of the view collected: its camera, its turn, for what faces it, and the items that its backdrop holds.
    const Camera* viewCamera = nullptr;
    Quaternion facing;
    size_t backdropItems = 0;
    std::unordered_map<const DrawList*, ListRuns> runs;
    /// The list whose runs were asked for last, which its next batch most likely follows.
    const DrawList* lastList = nullptr;
    ListRuns* lastRuns = nullptr;
    std::unordered_map<const Material*, KnownFinish> finishes;
    int frame = 0;

    // Kept for their memory.
    std::vector<Item> items;
    std::vector<Vertex> vertices;
    Geometry geometry;
    Geometry hull;
    List<Ref<Canvas>> canvases;
    bool invertCulling = false;
};

} // namespace game::gl
