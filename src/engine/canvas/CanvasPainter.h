#pragma once

#include "engine/canvas/DrawList.h"
#include "engine/math/Matrix.h"

namespace game {

class Graphic;
class Node;

/// Makes the draw list of one root canvas, in two steps: `Collect` is done after every change, while the vertices are
/// put together only for a back end that asks for them.
class CanvasPainter {
public:
    CanvasPainter();
    ~CanvasPainter();

    /// Notes what is shown below the canvas node, and brings those meshes up to date.
    void Collect(const Node& root, int sortingOrder, float pixelScale);
    void Clear();
    const DrawList& drawList();

private:
    /// What a node inherits.
    struct Context {
        Matrix toCanvas;
        float alpha = 1;
        std::optional<Rect> clip;
        /// Where the masks above cut, for a nested canvas that is drawn apart from their stencil.
        std::optional<Rect> maskBox;
        int maskDepth = 0;
        int sortingOrder = 0;
    };
    struct Item {
        Ref<Graphic> graphic;
        Context context;
        DrawStep step;
        /// Its large opaque quads go after the rest of it, in a batch drawn without blending: it has some, and no
        /// later quad of it overlaps an opaque one.
        bool opaqueApart = false;
    };

    /// A rectangle that a later item covers with opaque pixels, so that what earlier items draw there is hidden.
    struct Occluder {
        int item;
        /// Where the quad's indices begin in the item's mesh.
        int at;
        Rect rect;
        /// Only what lies in the same plane is hidden: a canvas may be seen in perspective.
        float depth;
        std::optional<Rect> clip;
    };

    void Visit(const Node& node, Context context);
    Matrix PlacementOf(const Item& item) const;
    void FindOccluders();
    void Append(const Item& item, int index);
    /// Adds the quad of `mesh` whose indices begin at `at`, less what later items hide. Gives the indices added.
    int AppendQuad(const Item& item, int index, uint32_t first, int at, bool keepWhole);
    /// The one-pass rim of the item's mesh, as a batch of its own.
    void AppendRim(const Item& item, const Matrix& placement, Color tint);
    /// The first occluder that a later item than `index` gives.
    std::vector<Occluder>::const_iterator OccludersAfter(int index) const;
    /// Whether an occluder after `index` overlaps `rect`.
    bool Reached(int index, const Rect& rect) const;
    /// Cuts `rect` into the parts that no occluder after `index` hides; false if too many parts would be left.
    bool VisibleParts(const Item& item, int index, const Rect& rect, float depth);
    DrawBatch MakeBatch(const Item& item) const;
    /// Whether the batch's pieces go on those of the last item, as drawing them in one goes would have them.
    bool JoinsLastBatch(const DrawBatch& batch) const;
    /// Counts the indices added last, `plain` of them and then `apart` of opaque quads, in the batches. `firstApart`
    /// says whether the item's first triangle is among the latter.
    void Place(DrawBatch batch, uint32_t first, uint32_t plain, uint32_t apart, bool firstApart);
    void AddTo(DrawBatch batch, uint32_t first, uint32_t count, bool opaque, uint32_t sizing);
    /// Marks what may be kept as one picture, as `DrawBatch::keptWith` says.
    void FindKeptLayers();
    /// Of a batch whose vertices all lie at `depth`; otherwise nothing.
    std::optional<Rect> FlatBoundsOf(const DrawBatch& batch, float depth) const;

    List<Item> items;
    // Kept for their memory.
    std::vector<Occluder> occluders;
    std::vector<Rect> parts;
    std::vector<Rect> cut;
    std::vector<uint32_t> apart;
    std::vector<Rect> leftOut;
    Vector2 screenCorner;
    float scale = 1;
    DrawList list;
    /// The batch that began the items' last run of one state, whose first triangle tells the size of their picture.
    int runBatch = -1;
    bool listStale = false;
};

} // namespace game
