/*
 * Holds what the groups share: choosing the children, taking off the padding, aligning the content
 * and placing a child. A group reckons in distances from the left or top edge, and Place turns
 * these into anchored positions, where y grows upwards.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "base/Class.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/scene/Node.h"

namespace game {

void Padding::Describe(Class<Padding>& c) {
    c.Field<&Padding::left>();
    c.Field<&Padding::right>();
    c.Field<&Padding::top>();
    c.Field<&Padding::bottom>();
}

void LayoutGroup::Describe(Class<LayoutGroup>& c) {
    c.Base<LayoutController>();
    c.Property<&LayoutGroup::padding, &LayoutGroup::SetPadding>();
    c.Property<&LayoutGroup::align, &LayoutGroup::SetAlign>();
}

// Each call refills the one list of this group, so a reference from an earlier call sees the new
// content.
const List<Node*>& LayoutGroup::ArrangedChildren() const {
    arranged.Clear();
    arranged.Reserve(node()->childCount());
    for (const Ref<Node>& child : node()->children()) {
        if (!child->active())
            continue;
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        // A disabled element has no effect: its node is arranged even if it asks to be ignored.
        if (!element || !element->enabled() || !element->ignoreLayout())
            arranged.Add(child.get());
    }
    return arranged;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return static_cast<float>(axis == 0 ? margins.left + margins.right : margins.top + margins.bottom);
}

float LayoutGroup::InnerSize(int axis) const {
    return node()->size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::StartOf(int axis, float contentSize) const {
    const auto margin = static_cast<float>(axis == 0 ? margins.left : margins.top);
    // With a margin of 10, an inner size of 100, content of 60 and a leading share of 0.5, the
    // content starts at 10 + 20 = 30.
    return margin + (InnerSize(axis) - contentSize) * LeadingShare(alignment)[axis];
}

void LayoutGroup::Place(Node& child, int axis, float start, float size) {
    if (child.anchorMin() != Vector2::Up || child.anchorMax() != Vector2::Up) {
        // Moving the anchors changes what the size delta means. With both anchors on one point the
        // delta is the size itself, so writing the old size back keeps the axis that is not being
        // placed.
        const Vector2 sizeBefore = child.size();
        child.SetAnchors(Vector2::Up, Vector2::Up);
        child.SetSizeDelta(sizeBefore);
    }
    child.SetSize(axis, size);
    Vector2 position = child.anchoredPosition();
    // The position is that of the pivot: a start of 10 and a size of 40 with the pivot halfway put
    // y at -10 - 20 = -30.
    position[axis] = axis == 0 ? start + size * child.pivot().x : -start - size * (1 - child.pivot().y);
    child.SetAnchoredPosition(position);
}

bool LayoutGroup::SizesItself(const Node& child, int axis) {
    const SizeFitter* fitter = CanvasParts::Of(child).fitter;
    return fitter && fitter->Fits(axis);
}

} // namespace game
