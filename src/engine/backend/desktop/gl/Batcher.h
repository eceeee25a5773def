#pragma once

// Collects triangles and draws them in few calls, with the result of drawing them in the order given: a piece joins an
// earlier batch of the same state only if nothing it would jump over touches it on the screen.
//
// A flush hands its calls to the device at once, so that a device which draws on threads of its own works on them while
// the next ones are prepared.

#include "engine/backend/desktop/gl/Program.h"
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

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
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
    GLuint maskTexture = 0;
    bool repeat = false;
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

    /// `indices` count from `firstIndexed`, which stands for the first of `vertices`.
    void Add(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
             uint32_t firstIndexed = 0);
    /// Draws into the bound target, and gives the number of calls that took.
    int Flush();
    /// Vertices added since the last flush.
    size_t pendingVertices() const { return allVertices.size(); }

private:
    struct Batch {
        DrawState state;
        std::vector<uint32_t> indices;
        std::vector<Rect> areas;
    };

    Batch& BatchFor(const DrawState& state, const Rect& area);
    void Apply(const DrawState& state);

    std::vector<Vertex> allVertices;
    std::vector<uint32_t> allIndices;
    std::vector<Batch> batches; // those beyond `batchCount` are kept for their memory
    size_t batchCount = 0;

    std::map<std::tuple<Look, bool, bool>, Program> programs;
    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

} // namespace game::gl
