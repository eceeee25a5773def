/*
 * Follows one finger from Began to Ended and raises the left or right event by how far it went
 * sideways; frames with any other number of touches are passed over.
 */
#include "ui/touch/ScreenTouchMoveEvent.h"

#include "base/Class.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace game {

void ScreenTouchMoveEvent::Describe(Class<ScreenTouchMoveEvent>& c) {
    c.Base<Component>();
    c.Field<&ScreenTouchMoveEvent::_MovePixel>();
    c.Field<&ScreenTouchMoveEvent::leftMoveEvent>();
    c.Field<&ScreenTouchMoveEvent::rightMoveEvent>();
}

void ScreenTouchMoveEvent::OnUpdate() {
    const List<Touch>& touches = Input::Current().touches();
    if (touches.Count() != 1)
        return;
    const Touch touch = touches[0];
    if (touch.phase == TouchPhase::Began) {
        StartPos = EndPos = touch.position;
        // On a screen 1080 wide, a touch at x 540 does not count and one at 541 does.
        InRangeRect = touch.position.x > std::floor(Engine::Current().screenSize().x / 2);
    } else if (touch.phase == TouchPhase::Moved) {
        EndPos = touch.position;
    } else if (touch.phase == TouchPhase::Ended && std::exchange(InRangeRect, false)) {
        // The exchange clears the flag, so a touch is judged once. EndPos comes from the last
        // Moved, so without one the travel is 0.
        const float travel = EndPos.x - StartPos.x;
        if (travel > _MovePixel)
            rightMoveEvent.Raise();
        else if (travel < -_MovePixel)
            leftMoveEvent.Raise();
    }
}

} // namespace game
