#pragma once

// What a root canvas hands to a back end: triangles in the canvas node's space, to be drawn strictly in order, blended
// with straight alpha, from both sides and without a depth test.

#include "base/Ref.h"
#include "engine/canvas/CanvasMesh.h"

#include <optional>
#include <vector>

namespace game {

class Material;
class Texture;

/// Masks nest by counting in a stencil buffer that starts, and ends, at 0. A batch touches only the pixels whose count
/// equals its `maskDepth`.
enum class DrawStep {
    Draw,
    PushMask, // writes no colour; adds 1 where the triangles are not transparent
    PopMask,  // writes no colour; takes that 1 away again
};

struct DrawBatch {
    /// Null is plain white.
    Ref<Texture> texture;
    /// Null is the default: texture times vertex colour.
    Ref<Material> material;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Never falls along the list. World renderers seen by the same camera are drawn in between by their own order.
    int sortingOrder = 0;
    /// In the canvas node's space.
    std::optional<Rect> clip;
    DrawStep step = DrawStep::Draw;
    int maskDepth = 0;
    /// Above zero, the quads are a rim to draw in one pass, as `CanvasRim` says.
    float rimTexels = 0;
    /// Every pixel it draws has alpha 1, so it covers what lies below without blending.
    bool opaque = false;
    /// Where an earlier batch of the same picture tells the size at which it is drawn, the first index of the triangle
    /// that tells it; otherwise this batch's own first triangle does.
    std::optional<uint32_t> sizedBy;
    /// Of a batch that lies wholly within a single opaque quad drawn earlier, and of that quad's batch itself: the
    /// index of the latter. Together they show the same pixels whatever lies below, so a back end may keep them as one
    /// picture while none of them changes. What else is drawn over that quad comes later and overlaps none of them.
    std::optional<uint32_t> keptWith;
};

struct DrawList {
    std::vector<CanvasVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;
    /// Rises whenever the list is built again, and is never that of another list: a list at the same address with the
    /// same version holds the same vertices, indices and batches.
    uint64_t version = 0;
};

} // namespace game
