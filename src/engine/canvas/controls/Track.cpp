/*
 * Converts between fractions along a track and the space of a node: one function turns a stretch
 * into anchors, the other a pointer position into a fraction. Both mirror the reversed directions,
 * so they agree on where a value lies.
 */
#include "engine/canvas/controls/Track.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

int AxisOf(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

} // namespace

void AnchorAlongTrack(Node& node, SlideDirection direction, float from, float to) {
    Vector2 min = node.anchorMin();
    Vector2 max = node.anchorMax();
    // Mirroring also swaps the ends, which keeps min below max: 0.2 to 0.5 becomes 0.5 to 0.8.
    min[AxisOf(direction)] = IsReversed(direction) ? 1 - to : from;
    max[AxisOf(direction)] = IsReversed(direction) ? 1 - from : to;
    node.SetAnchors(min, max);
}

std::optional<float> PointOnTrack(const Node& track, SlideDirection direction, const PointerEvent& event) {
    const int axis = AxisOf(direction);
    const std::optional<Vector2> point = ScreenToLocal(track, event.position, event.pressCamera);
    if (!point || track.size()[axis] <= 0)
        return std::nullopt;
    const float fraction = (*point - track.rect().min())[axis] / track.size()[axis];
    return IsReversed(direction) ? 1 - fraction : fraction;
}

} // namespace game
