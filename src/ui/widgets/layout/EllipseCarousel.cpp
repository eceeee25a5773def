#include "ui/widgets/layout/EllipseCarousel.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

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
    if (moveDatas.Count() > 0) {
        rangeW = {minScale, maxScale};
        rangeY = {maxY, minY};
    }
}

void EllipseCarousel::UpdatePos(float seconds, bool dragging, float dragOffsetX) {
    for (MoveNodeData& data : moveDatas) {
        if (!data.moveTransform)
            continue;
        const double a = data.angle / 180.0 * std::numbers::pi;
        const float y = yHeight * static_cast<float>(std::sin(a)) + centerPos.y;
        data.moveTransform->SetLocalPosition({xWidth * static_cast<float>(std::cos(a)) + centerPos.x, y, 0});
        data.angle += dragging ? dragOffsetX * dragScale : addAngle * seconds;
        if (data.angle > 360)
            data.angle -= 360;
        else if (data.angle < 0)
            data.angle += 360;
        const float span = rangeY.x - rangeY.y;
        const float scale = span == 0 ? rangeW.x : rangeW.x + (rangeW.y - rangeW.x) * (rangeY.x - y) / span;
        data.moveTransform->SetLocalScale({scale, scale, 1});
    }
    List<MoveNodeData> order = moveDatas;
    order.Sort([](const MoveNodeData& a, const MoveNodeData& b) {
        const float ay = a.moveTransform ? a.moveTransform->localPosition().y : 0;
        const float by = b.moveTransform ? b.moveTransform->localPosition().y : 0;
        return ay > by;
    });
    for (const MoveNodeData& data : order)
        if (data.moveTransform)
            data.moveTransform->SetAsLastSibling();
}

Vector2 EllipseCarousel::Place(Vector2 centre, float a, float b, float degrees) {
    const float radians = degrees / 180.0f * Pi;
    return {centre.x + a * std::cos(radians), centre.y + b * std::sin(radians)};
}

float EllipseCarousel::Wrap(float degrees) {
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
    return first.moveTransform->localPosition().y > second.moveTransform->localPosition().y ? -1 : 1;
}

void EllipseCarousel::Restack(List<MoveNodeData>& nodes) {
    nodes.Sort(CompareHeight);
    for (const MoveNodeData& data : nodes)
        if (data.moveTransform)
            data.moveTransform->SetAsLastSibling();
}

} // namespace game
