/*
 * Turns pointer and touch positions into a map offset and a zoom, and bounds both. The owner keeps
 * the offset, while the bounds, the zoom and the gesture's reference points live here. `Clamp`
 * uses the bounds last stored by `ResizeMapSize`, so that has to run first after a change of zoom
 * or size.
 */
#include "ui/widgets/map/MapPanClamp.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float ClampAxis(float value, float bound) {
    // A negative bound would give `std::clamp` a low end above its high end, which is undefined;
    // the negated test catches NaN too.
    if (!(bound >= 0))
        return 0;
    return std::clamp(value, -bound, bound);
}

} // namespace

void MapPanClamp::ResizeMapSize(Vector2 mapSize, Vector2 zoom, Vector2 windowSize) {
    // A map 1000 wide at zoom 2 in a window of 800 may move 600 either way.
    x_max = (mapSize.x * zoom.x - windowSize.x) * 0.5f;
    y_max = (mapSize.y * zoom.y - windowSize.y) * 0.5f;
}

Vector3 MapPanClamp::Clamp(Vector3 offset) const {
    return {ClampAxis(offset.x, x_max), ClampAxis(offset.y, y_max), offset.z};
}

Vector3 MapPanClamp::Drag(Vector3 offset, Vector2 pointer) {
    const Vector2 delta = pointer - offsetPos;
    offsetPos = pointer;
    return {offset.x + delta.x, offset.y + delta.y, offset.z};
}

std::optional<float> MapPanClamp::Pinch(const List<Touch>& touches) {
    const bool moved =
        touches.Count() == 2 && (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved);
    if (!moved) {
        IsZoom = false;
        return std::nullopt;
    }
    DoubleTouchCurrDis = Distance(touches[0].position, touches[1].position);
    if (!IsZoom) {
        DoubleTouchLastDis = DoubleTouchCurrDis;
        IsZoom = true;
        return std::nullopt;
    }
    return DoubleTouchCurrDis - DoubleTouchLastDis;
}

MapPanClamp::Ceiling MapPanClamp::ScaleMap(float spread) {
    const auto step = [&] {
        // At speed 1, a spread of 50 adds 0.5 to the zoom.
        NowMapScale = std::clamp(NowMapScale + spread / 100 * MapScaleSpeed, MapScaleMinRate, MapScaleMaxRate);
    };
    if (spread > 0) {
        if (NowMapScale < MapScaleMaxRate)
            step();
        return NowMapScale >= MapScaleMaxRate ? Ceiling::Reached : Ceiling::Untouched;
    }
    if (spread < 0) {
        if (NowMapScale >= MapScaleMinRate)
            step();
        return NowMapScale < MapScaleMaxRate ? Ceiling::Below : Ceiling::Untouched;
    }
    return Ceiling::Untouched;
}

} // namespace game
