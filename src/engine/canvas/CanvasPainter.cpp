#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Clipping.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

CanvasPainter::CanvasPainter() = default;
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::Clear() {
    items.Clear();
    list.batches.clear();
    listStale = true;
}

void CanvasPainter::Collect(const Node& root, int sortingOrder, float pixelScale) {
    Clear();
    screenCorner = root.rect().min();
    scale = pixelScale;
    Context context;
    context.sortingOrder = sortingOrder;
    Visit(root, context);

    const auto isEarlier = [](const Item& a, const Item& b) { return a.context.sortingOrder < b.context.sortingOrder; };
    if (!std::is_sorted(items.begin(), items.end(), isEarlier))
        items.Sort(isEarlier);
}

void CanvasPainter::Visit(const Node& node, Context context) {
    const CanvasParts parts = CanvasParts::Of(node);
    if (parts.group)
        context.alpha *= parts.group->alpha();
    if (context.alpha <= 0 || (parts.canvas && !parts.canvas->enabled()))
        return;
    if (parts.canvas && parts.canvas->overrideSorting()) {
        context.sortingOrder = parts.canvas->sortingOrder();
        context.clip.reset();
        context.maskDepth = 0;
    }

    const Ref<Graphic> graphic = parts.graphic;
    const bool masks = graphic && parts.mask;
    if (graphic) {
        if (!masks || parts.mask->showGraphic())
            items.Add({graphic, context, DrawStep::Draw});
        graphic->UpdateMesh(scale);
    }
    if (masks) {
        items.Add({graphic, context, DrawStep::PushMask});
        ++context.maskDepth;
    }

    Context inner = context;
    if (parts.clip) {
        const Rect box = TransformRect(context.toCanvas, node.rect());
        inner.clip = context.clip ? context.clip->Intersection(box) : box;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (const Ref<Node> child = node.Child(i); child->active() && child->HoldsCanvasParts()) {
            inner.toCanvas = context.toCanvas * child->localMatrix();
            Visit(*child, inner);
        }
    }

    if (masks)
        items.Add({graphic, context, DrawStep::PopMask});
}

const DrawList& CanvasPainter::drawList() {
    if (std::exchange(listStale, false)) {
        list.vertices.clear();
        list.indices.clear();
        ++list.version;
        for (const Item& item : items)
            Append(item);
    }
    return list;
}

Matrix CanvasPainter::PlacementOf(const Item& item) const {
    Matrix placement = item.context.toCanvas;
    if (item.graphic->SnapsToPixels()) {
        for (const int axis : {0, 1}) {
            float& origin = placement.columns[3][axis];
            origin = screenCorner[axis] + std::round((origin - screenCorner[axis]) * scale) / scale;
        }
    }
    return placement;
}

void CanvasPainter::Append(const Item& item) {
    const CanvasMesh& mesh = item.graphic->builtMesh;
    if (mesh.indices.IsEmpty())
        return;
    const Matrix placement = PlacementOf(item);
    if (item.context.clip && !item.context.clip->Overlaps(TransformRect(placement, item.graphic->meshBounds)))
        return;

    const auto first = static_cast<uint32_t>(list.vertices.size());
    const Color tint = item.graphic->tint() * Color(1, 1, 1, item.context.alpha);
    bool visible = false;
    for (const CanvasVertex& vertex : mesh.vertices) {
        // Only the texture shapes a mask.
        const Color color = item.step == DrawStep::Draw ? vertex.color * tint : Color::White;
        list.vertices.push_back({placement.TransformPoint(vertex.position), vertex.uv, color});
        visible |= color.a > 0;
    }
    if (!visible) {
        list.vertices.resize(first);
        return;
    }
    BatchFor(item).indexCount += mesh.indices.Count();
    for (const int index : mesh.indices)
        list.indices.push_back(first + index);
}

DrawBatch& CanvasPainter::BatchFor(const Item& item) {
    DrawBatch batch{.texture = item.graphic->texture(),
                    .material = item.step == DrawStep::Draw ? item.graphic->material() : nullptr,
                    .firstIndex = static_cast<uint32_t>(list.indices.size()),
                    .sortingOrder = item.context.sortingOrder,
                    .clip = item.context.clip,
                    .step = item.step,
                    .maskDepth = item.context.maskDepth};
    const auto stateOf = [](const DrawBatch& b) {
        return std::tie(b.texture, b.material, b.sortingOrder, b.clip, b.step, b.maskDepth);
    };
    if (list.batches.empty() || stateOf(list.batches.back()) != stateOf(batch))
        list.batches.push_back(std::move(batch));
    return list.batches.back();
}

} // namespace game
