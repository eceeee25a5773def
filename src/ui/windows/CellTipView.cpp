/*
 * Sizes a tip to its text and places it by the cell, in canvas coordinates whose zero is the
 * middle. `FitHeight` has to run before `PlaceBeside`, which reads the background's size to decide
 * whether the tip fits.
 */
#include "ui/windows/CellTipView.h"

#include "engine/canvas/Canvas.h"

namespace game {

void CellTipView::Describe(Class<CellTipView>& c) {
    c.Base<FadingView>();
    c.Field<&CellTipView::rect>();
    c.Field<&CellTipView::bg1>();
    c.Field<&CellTipView::msg>();
    c.Field<&CellTipView::offsetY>();
    c.Field<&CellTipView::minHeight>();
}

Vector2 CellTipView::PointOn(const Ref<Canvas>& canvas, const Ref<Node>& node) {
    const Vector3 point = canvas->node()->InverseTransformPoint(node->position());
    return {point.x, point.y};
}

void CellTipView::FitHeight(float extraHeight) {
    const float textHeight = msg->preferredHeight();
    msg->node()->SetSize(1, textHeight);
    bg1->SetSize(1, std::max<float>(textHeight + offsetY + extraHeight, minHeight));
}

void CellTipView::PlaceBeside(const Ref<Node>& cell, const Ref<Canvas>& cellCanvas) {
    if (!cellCanvas)
        return;
    const Vector2 point = PointOn(cellCanvas, cell);
    Vector2 corner = point + cell->size() / 2;
    corner.x = FlippedIfNeeded(corner.x, point, cell);
    // The tip hangs down from `corner`. With the bottom at -360, a tip 100 high at -300 would
    // reach -400, so it moves up to -200.
    if (corner.y - bg1->size().y < BottomEdge())
        corner.y += bg1->size().y;
    rect->SetAnchoredPosition(corner);
}

float CellTipView::FlippedIfNeeded(float x, Vector2 cellPoint, const Ref<Node>& cell) const {
    const float width = bg1->size().x;
    // On a canvas 1280 wide the right edge is 640. A cell 100 wide at 560 with a tip of 200 would
    // reach 810, so x becomes 310.
    return x + width > RootCanvas()->node()->size().x / 2 ? cellPoint.x - cell->size().x / 2 - width : x;
}

float CellTipView::BottomEdge() const {
    return -RootCanvas()->node()->size().y / 2;
}

} // namespace game
