#pragma once

// Collects triangles and draws them in few calls, with the result of drawing them in the order given: a piece joins an
// earlier batch of the same state only if nothing it would jump over touches it on the screen.
//
// A flush hands its calls to the device at once, so that a device which draws on threads of its own works on them while
// the next ones are prepared.

#include "engine/backend/desktop/gl/Program.h"
#include "engine/backend/desktop/gl/RenderThread.h"
#include "engine/backend/desktop/gl/Surface.h"
#include "engine/canvas/DrawList.h"
#include "engine/render/Renderer.h"

#include <map>
#include <optional>
#include <span>
#include <tuple>

namespace game::gl {

struct Vertex {
    Vector4 position; // projected
    Vector2 uv;
    float height; // in the world
    uint32_t color;
    float light = 1; // from the sun, for the toon looks
};

enum class Depth { Ignore, Test, Write };

/// Where projected vertices lie on the screen, from -1 to 1; the whole screen where one lies behind the eye.
Rect AreaOf(std::span<const Vertex> vertices);

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
};

/// A draw that a flush recorded so that it may still be cut, while the recording is held (RenderThread::Hold).
struct CuttableDraw {
    Recorded where;
    /// Holds all that it draws, in pixels of the target.
    PixelRect area;
};

/// Cuts the draw recorded at `where` to the parts of `target` outside `hidden`, or leaves it out where it lies within.
/// Gives the draws that it then takes, or -1 where it has been sent and stays as it was.
int CutDraw(const CuttableDraw& draw, PixelRect target, PixelRect hidden);

/// A mesh kept on the device, skinned and lit there; its outline hull where `hullWidth` is above zero.
struct MeshPiece {
    const DeviceMesh* mesh = nullptr;
    Matrix worldToClip;
    Matrix toWorld;
    std::span<const Matrix> pulls;
    Color tint = Color::White;
    Vector4 uvPlace{1, 1, 0, 0}; // scale, then offset
    Vector4 region{0, 0, 1, 1};  // of the picture in its surface
    /// Light on every vertex, light in the colour, opaque, additive: 0 or 1 each.
    Vector4 flags;
    Color hullColor; // premultiplied
    float hullWidth = 0;
};

struct DrawState {
    Look look = Look::Plain;
    /// Feeds the look's uniforms, and must live until the flush.
    const Material* material = nullptr;
    GLuint texture = 0;
    /// `texture` is plain white, so the look need not read it.
    bool white = false;
    /// No vertex is clearer than the cut-out limit, so a look whose alpha is the vertices' never cuts a pixel out.
    bool solid = false;
    /// Every pixel it draws has alpha 1, so blending it would change nothing.
    bool opaque = false;
    GLuint maskTexture = 0;
    bool repeat = false;
    /// Of a toon mesh whose triangles are each lit the same all over: its vertices take the tones.
    bool tonedByVertex = false;
    /// Its quads are a canvas rim in one pass; each vertex's light and height hold the offsets' length in uv.
    bool rim = false;
    Depth depth = Depth::Ignore;
    FaceCull cull = FaceCull::Off;
    DrawStep step = DrawStep::Draw;
    int maskDepth = 0;
    std::optional<PixelRect> scissor;

    bool operator==(const DrawState&) const = default;
};

class Batcher {
public:
    Batcher();

    /// `indices` count from `firstIndexed`, which stands for the first of `vertices`. `knownArea` is their
    /// `AreaOf`, where the caller has it already.
    void Add(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
             uint32_t firstIndexed = 0, std::optional<Rect> knownArea = {});
    /// Draws `piece` alone in its place among the rest. `area` holds it on the screen.
    void Add(const DrawState& state, const MeshPiece& piece, const Rect& area);
    /// Draws into `target`, which is bound, and gives the number of calls that took. A clear that waits is for it. The
    /// device starts on them while what follows is built.
    int Flush(const Target& target);
    /// Copies `buffers` of the pixels of `area` in `from` into the same place of `into`. Into the target being cut the
    /// copy may be cut too, as a cheap draw is.
    void Copy(const Target& from, const Target& into, PixelRect area, GLbitfield buffers);
    /// Clears depth and stencil of `area` in `target` only once a flush into it tests or writes them: a clear that
    /// nothing reads never happens. One waits at a time.
    void ClearDepthLater(const Target& target, PixelRect area);
    /// Clears now what waits, binding its target; or, if nothing will read it, forgets it.
    void SettleWaitingClear(bool needed = true);
    const Target* waitingClearTarget() const { return waiting ? waiting->target : nullptr; }
    PixelRect waitingClearArea() const { return waiting ? waiting->area : PixelRect{}; }
    /// Vertices added since the last flush, also those of meshes kept on the device.
    size_t pendingVertices() const { return allVertices.size() + pieceVertices; }
    /// While set, flushes into `target` record the draws that are cheap to repeat as cuttable into `draws`, the
    /// viewport telling where they lie.
    struct Cutting {
        const Target* target;
        PixelRect viewport;
        std::vector<CuttableDraw>* draws;
    };
    std::optional<Cutting> cutting;

private:
    struct Batch {
        DrawState state;
        std::vector<uint32_t> indices;
        std::vector<Rect> areas;
        int piece = -1; // of a mesh, which joins nothing
    };

    Batch& BatchFor(const DrawState& state, const Rect& area);
    /// Of a mesh kept on the device, `bonesAVertex` is 0, 1 or 4; else -1.
    void Apply(const DrawState& state, int bonesAVertex, bool givesWay = false);
    void DrawPiece(const Batch& batch, bool givesWay, bool cuttable);
    /// Draws `count` of the bound indices from `offset`, as a call that may still be cut where `cuttable`.
    void DrawIndices(const Batch& batch, size_t count, size_t offset, bool cuttable);
    /// Fills `order` with the batches in the order to draw them.
    void Order(std::span<const Batch> due);

    struct WaitingClear {
        const Target* target;
        PixelRect area;
    };
    static void ClearDepth(PixelRect area);

    std::optional<WaitingClear> waiting;
    size_t pieceVertices = 0;
    std::vector<Vertex> allVertices;
    std::vector<uint32_t> allIndices;
    size_t mostVertices = 0, mostIndices = 0; // in a flush so far, rounded up to a power of two
    std::vector<Batch> batches;               // those beyond `batchCount` are kept for their memory
    // Of the batches due: the order to draw them in, and which give way at equal depth. Kept for their memory.
    std::vector<uint32_t> order;
    std::vector<bool> givesWay;
    std::vector<size_t> firstOfState;
    std::vector<bool> followed;
    GLenum depthTest = GL_LEQUAL;
    /// The device's state as the last batch of the flush left it.
    struct Applied {
        GLuint texture = 0;
        bool repeat = false;
        bool blend = false;
        FaceCull cull = FaceCull::Off;
        bool depthTest = false;
        bool depthWrite = false;
        bool stencilTest = false;
        int maskDepth = 0;
        GLenum stencilPass = GL_KEEP;
        bool draws = true;
        std::optional<PixelRect> scissor;
    };
    std::optional<Applied> applied;
    size_t batchCount = 0;

    std::vector<std::pair<MeshPiece, size_t>> pieces; // and where their pulls begin in:
    std::vector<Matrix> pulls;
    std::map<std::tuple<Look, bool, bool, int, bool, bool>, Program> programs;
    const Program* current = nullptr;
    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

} // namespace game::gl
