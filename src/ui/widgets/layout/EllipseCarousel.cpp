/*
 * Moves a set of nodes round an ellipse and makes them look nearer or farther by size and
 * stacking. Build must come first: it spreads the angles and measures the ranges that UpdatePos
 * later uses to turn a height into a scale. Each step then places, scales and restacks in that
 * order, because both later parts read the heights just set.
 */
#include "ui/widgets/layout/EllipseCarousel.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

void EllipseCarousel::Build(const List<Ref<Node>>& nodes) {
    moveDatas.Clear();
    const int n = nodes.Count();
    for (int i = 0; i < n; ++i)
        moveDatas.Add(MoveNodeData{nodes[i], 360.0f / static_cast<float>(n) * static_cast<float>(i)});
    float maxScale = -1000, minScale = std::numeric_limits<float>::max();
    float maxY = -1000, minY = std::numeric_limits<float>::max();
    for (const MoveNodeData& data : moveDatas) {
        if (!data.moveTransform)
            continue;
        const float scale = data.moveTransform->localScale().x;
        const float y = data.moveTransform->localPosition().y;
        maxScale = std::max(maxScale, scale);
        minScale = std::min(minScale, scale);
        maxY = std::max(maxY, y);
        minY = std::min(minY, y);
    }
    // An empty build keeps the former ranges instead of storing the starting values of the search.
    if (moveDatas.Count() > 0) {
        rangeW = {minScale, maxScale};
        rangeY = {maxY, minY};
    }
}

void EllipseCarousel::UpdatePos(float seconds, bool dragging, float dragOffsetX) {
    PlaceAndTurn(moveDatas, centerPos, xWidth, yHeight, dragging ? dragOffsetX * dragScale : addAngle * seconds);
    const float span = rangeY.x - rangeY.y;
    for (const MoveNodeData& data : moveDatas) {
        if (!data.moveTransform)
            continue;
        const float y = data.moveTransform->localPosition().y;
        // Linear from the highest to the lowest: with heights 100 to -100 and scales 1 to 1.5, a
        // node at 0 gets 1 + 0.5 * 100 / 200 = 1.25. Heights outside the measured range go on
        // along the same line. Equal heights leave no span to divide by, so the smallest scale is
        // used.
        const float scale = span == 0 ? rangeW.x : rangeW.x + (rangeW.y - rangeW.x) * (rangeY.x - y) / span;
        data.moveTransform->SetLocalScale({scale, scale, 1});
    }
    // Sorting a copy keeps `moveDatas` in the order given to Build, so an index still means the
    // same node.
    List<MoveNodeData> order = moveDatas;
    Restack(order);
}

void EllipseCarousel::PlaceAndTurn(List<MoveNodeData>& nodes, Vector2 centre, float a, float b, float degrees) {
    for (MoveNodeData& data : nodes) {
        if (!data.moveTransform)
            continue;
        // Placing comes before turning, so the first step shows the starting angles.
        const Vector2 place = Place(centre, a, b, data.angle);
        data.moveTransform->SetLocalPosition({place.x, place.y, 0});
        data.angle = Wrap(data.angle + degrees);
    }
}

Vector2 EllipseCarousel::Place(Vector2 centre, float a, float b, float degrees) {
    const float radians = degrees / 180.0f * Pi;
    return {centre.x + a * std::cos(radians), centre.y + b * std::sin(radians)};
}

float EllipseCarousel::Wrap(float degrees) {
    // 365 becomes 5 and -10 becomes 350, while 360 itself stays.
    if (degrees > 360)
        return degrees - 360;
    if (degrees < 0)
        return degrees + 360;
    return degrees;
}

float EllipseCarousel::DragDelta(Vector3 movement, float seconds, float speed) {
    return movement.x * seconds * speed;
}

int EllipseCarousel::CompareHeight(const MoveNodeData& first, const MoveNodeData& second) {
    const auto height = [](const MoveNodeData& data) {
        return data.moveTransform ? data.moveTransform->localPosition().y : 0.0f;
    };
    return height(first) > height(second) ? -1 : 1;
}

void EllipseCarousel::Restack(List<MoveNodeData>& nodes) {
    nodes.Sort(CompareHeight);
    for (const MoveNodeData& data : nodes)
        if (data.moveTransform)
            data.moveTransform->SetAsLastSibling();
}

} // namespace game
