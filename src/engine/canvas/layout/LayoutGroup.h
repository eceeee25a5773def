#pragma once

#include "base/List.h"
#include "engine/canvas/Alignment.h"
#include "engine/canvas/layout/Layout.h"

namespace game {

/// In a template: "left right top bottom".
struct Padding {
    static void Describe(Class<Padding>& c);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// Places the active children of its node, in sibling order. It anchors them to the top-left corner.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    static void Describe(Class<LayoutGroup>& c);

    Padding padding() const { return margins; }
    void SetPadding(Padding padding) { Assign(margins, padding); }
    /// Where the children gather when there is room to spare.
    Alignment align() const { return alignment; }
    void SetAlign(Alignment align) { Assign(alignment, align); }

    /// The size that holds all children, with the padding.
    float preferredWidth() { return Measure(0).preferred; }
    float preferredHeight() { return Measure(1).preferred; }

protected:
    /// Kept until the next call, in room that the calls share, since a layout is measured and arranged often.
    const List<Node*>& ArrangedChildren() const;
    float PaddingAlong(int axis) const;
    /// The node's size without the padding.
    float InnerSize(int axis) const;
    /// Where content of that size starts, measured from the left or the top edge.
    float StartOf(int axis, float contentSize) const;
    static void Place(Node& child, int axis, float start, float size);
    /// A child with a fitter has the last word on its size.
    static bool SizesItself(const Node& child, int axis);

private:
    void Enlist(CanvasParts& parts) override { parts.layout = this; }

    Padding margins;
    Alignment alignment = Alignment::TopLeft;
    mutable List<Node*> arranged;
};

} // namespace game
