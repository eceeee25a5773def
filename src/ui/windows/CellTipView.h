#pragma once

#include "engine/input/PointerEvents.h"
#include "ui/windows/FadingView.h"

namespace game {

/// A small tip beside a tapped cell, as high as its text needs. A tap anywhere closes it.
///
/// Its template has a node `rect` that is anchored to the middle of the canvas, with the pivot at its top left corner,
/// and in it the background `bg1` and the labels.
class CellTipView : public FadingView, public IPointerClickHandler {
public:
    static void Describe(Class<CellTipView>& c);

    void OnPointerClick(const PointerEvent&) override { Close(); }

protected:
    /// Where a node's origin lies on a canvas, measured from the middle.
    static Vector2 PointOn(const Ref<Canvas>& canvas, const Ref<Node>& node);

    /// Fits `msg` and the background to the text, and to `extraHeight` more.
    void FitHeight(float extraHeight = 0);
    /// Puts the tip to the right of the cell, or else to its left; level with its top, or else above it. A cell without
    /// a canvas leaves the tip where it is.
    void PlaceBeside(const Ref<Node>& cell, const Ref<Canvas>& cellCanvas);
    /// `x` when the tip fits to the right of that, and otherwise the place to the left of the cell.
    float FlippedIfNeeded(float x, Vector2 cellPoint, const Ref<Node>& cell) const;
    float BottomEdge() const;

    Ref<Node> rect;
    Ref<Node> bg1;
    Ref<Label> msg;
    int offsetY = 50; // the height of all that is not text
    int minHeight = 0;
};

} // namespace game
