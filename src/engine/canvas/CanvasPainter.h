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
        int maskDepth = 0;
        int sortingOrder = 0;
    };
    struct Item {
        Ref<Graphic> graphic;
        Context context;
        DrawStep step;
    };

    void Visit(const Node& node, Context context);
    Matrix PlacementOf(const Item& item) const;
    void Append(const Item& item);
    DrawBatch& BatchFor(const Item& item);

    List<Item> items;
    Vector2 screenCorner;
    float scale = 1;
    DrawList list;
    bool listStale = false;
};

} // namespace game
