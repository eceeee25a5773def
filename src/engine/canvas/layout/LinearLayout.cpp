/*
 * Lays children out in one line. Measure adds their wishes up along the line and takes the largest
 * across it; ArrangeAlong uses those same totals to decide how far children shrink or grow, while
 * ArrangeAcross treats each child by itself. WishOf hides whether a child is controlled by the
 * group.
 */
#include "engine/canvas/layout/LinearLayout.h"

#include "base/Class.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

void LinearLayout::Describe(Class<LinearLayout>& c) {
    c.Base<LayoutGroup>();
    c.Property<&LinearLayout::spacing, &LinearLayout::SetSpacing>();
    c.Property<&LinearLayout::controlWidth, &LinearLayout::SetControlWidth>();
    c.Property<&LinearLayout::controlHeight, &LinearLayout::SetControlHeight>();
    c.Property<&LinearLayout::reverse, &LinearLayout::SetReverse>();
}

LayoutSize LinearLayout::WishOf(const Node& child, int axis) const {
    if (Sizes(child, axis))
        return MeasureNode(child, axis);
    // Equal minimum and preferred sizes with no weight keep an uncontrolled child from shrinking
    // or growing.
    return {child.size()[axis], child.size()[axis], 0};
}

LayoutSize LinearLayout::Measure(int axis) {
    const List<Node*>& children = ArrangedChildren();
    const auto combine = [&](float& total, float part) {
        total = axis == lineAxis ? total + part : std::max(total, part);
    };
    LayoutSize total{0, 0, 0};
    for (const Node* child : children) {
        const LayoutSize wish = WishOf(*child, axis);
        combine(total.min, wish.min);
        combine(total.preferred, wish.preferred);
        combine(total.flexible, wish.flexible);
    }
    // Without children the count would be -1 and take a gap off the padding.
    const int gaps = axis == lineAxis ? std::max(children.Count() - 1, 0) : 0;
    const float fixed = PaddingAlong(axis) + gap * static_cast<float>(gaps);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayout::Arrange(int axis) {
    if (axis == lineAxis)
        ArrangeAlong(axis);
    else
        ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong(int axis) {
    const LayoutSize total = Measure(axis);
    const float room = node()->size()[axis];
    // The share of the way from minimum to preferred, the same for all children: totals of 100 and
    // 200 in a room of 150 give 0.5. Padding and gaps are in both totals and cancel out.
    const float granted = room >= total.preferred ? 1 : InverseLerp(total.min, total.preferred, room);
    // Without weights the spare room is not handed out, and StartOf uses it to align the line
    // instead.
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

    // The padding comes off because the totals include it and StartOf adds the leading margin
    // itself.
    float start = StartOf(axis, Lerp(total.min, total.preferred, granted) + spare - PaddingAlong(axis));
    // Measure above has refilled the shared list, so it is fetched after that call.
    const List<Node*>& children = ArrangedChildren();
    for (int k = 0; k < children.Count(); ++k) {
        Node* child = children[reversed ? children.Count() - 1 - k : k];
        const LayoutSize wish = WishOf(*child, axis);
        // Spare room of 60 with weights of 1 and 2 adds 20 and 40 to the preferred sizes.
        const float size =
            Lerp(wish.min, wish.preferred, granted) + (spare > 0 ? spare * wish.flexible / total.flexible : 0);
        Place(*child, axis, start, size);
        start += size + gap;
    }
}

void LinearLayout::ArrangeAcross(int axis) {
    for (Node* child : ArrangedChildren()) {
        // Padding wider than the node would make the inner size negative, so it stops at 0.
        const float size = Sizes(*child, axis) ? std::max(InnerSize(axis), 0.0f) : child->size()[axis];
        Place(*child, axis, StartOf(axis, size), size);
    }
}

} // namespace game
