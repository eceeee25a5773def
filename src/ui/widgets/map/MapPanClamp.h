#pragma once

// Dragging and zooming a map that is larger than the window it is seen through, and keeping it inside that window.
// The map's offset is its local position in the window; the owner keeps it and steps the clamp once a frame:
//
//     pan.ResizeMapSize(map->size(), {zoom.x, zoom.y}, window->size());   // bounds for this zoom
//     if (const std::optional<float> spread = pan.Pinch(Input::Current().touches()))
//         pan.ScaleMap(*spread);                                          // the zoom follows the fingers' spread
//     offset = pan.Clamp(offset);
//
// A drag moves the offset by screen pixels whatever the zoom; the next clamp bounds it.

#include "base/List.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"

#include <optional>

namespace game {

class MapPanClamp {
public:
    /// What a zoom step did to the zoom's ceiling.
    enum class Ceiling { Untouched, Reached, Below };

    /// Half the overhang of the zoomed map over the window on each axis; negative when the map is the smaller.
    void ResizeMapSize(Vector2 mapSize, Vector2 zoom, Vector2 windowSize);
    /// Holds each axis within ± its overhang, and at 0 where the map does not overhang. Keeps z.
    Vector3 Clamp(Vector3 offset) const;
    /// The offset that puts a point of the map (in map units) in the middle of the window at that zoom.
    static Vector3 CentreOn(Vector3 mapPoint, float zoom) { return {-mapPoint.x * zoom, -mapPoint.y * zoom, 0}; }

    void BeginDrag(Vector2 pointer) { offsetPos = pointer; }
    /// The offset moved by the pointer's way since the last step.
    Vector3 Drag(Vector3 offset, Vector2 pointer);

    /// One frame of two fingers: the spread since the pinch began once it has begun, and nothing in the frame that
    /// begins it, in frames where no finger moves, or with another number of fingers (which end the pinch).
    std::optional<float> Pinch(const List<Touch>& touches);
    /// Moves the zoom by the spread, within its range: `Reached` when a growing spread finds the zoom at its ceiling,
    /// `Below` when a shrinking one leaves it under.
    Ceiling ScaleMap(float spread);

    float x_max = 0;
    float y_max = 0;
    float MapScaleSpeed = 1;
    float MapScaleMinRate = 1;
    float MapScaleMaxRate = 3.5f;
    float NowMapScale = 1;
    bool IsZoom = false;
    float DoubleTouchCurrDis = 0;
    float DoubleTouchLastDis = 0;
    Vector2 offsetPos;
};

} // namespace game
