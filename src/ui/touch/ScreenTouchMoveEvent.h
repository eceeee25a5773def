#pragma once

#include "base/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

/// Reports sideways swipes of one finger that start on the right half of the screen. A tap is no swipe.
class ScreenTouchMoveEvent final : public Component {
public:
    static void Describe(Class<ScreenTouchMoveEvent>& c);

    float _MovePixel = 100; // a swipe is longer than this
    Event<> leftMoveEvent{this};
    Event<> rightMoveEvent{this};

private:
    void OnUpdate() override;

    Vector2 StartPos;
    Vector2 EndPos;
    bool InRangeRect = false;
};

} // namespace game
