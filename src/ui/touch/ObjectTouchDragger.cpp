/*
 * Moves a target node with one finger and scales it with two. OnUpdate picks Pan or Zoom by the
 * number of touches, and both start from the target's present transform; between frames only Zoom
 * keeps something, the finger distance. Enabling the component puts the target back to local
 * position zero and scale one.
 */
#include "ui/touch/ObjectTouchDragger.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace game {

void ObjectTouchDragger::Describe(Class<ObjectTouchDragger>& c) {
    c.Base<Component>();
    c.Field<&ObjectTouchDragger::TwoTouchChange>();
    c.Field<&ObjectTouchDragger::Move>();
    c.Field<&ObjectTouchDragger::MoveRangeRect>();
    c.Field<&ObjectTouchDragger::target>();
    c.Field<&ObjectTouchDragger::_MinChangeScale>();
    c.Field<&ObjectTouchDragger::_MaxChangeScale>();
    c.Field<&ObjectTouchDragger::_UnitPixel>();
    c.Field<&ObjectTouchDragger::_MoveSpeed>();
}

void ObjectTouchDragger::OnEnable() {
    if (!target)
        return;
    target->SetLocalPosition(Vector3::Zero);
    target->SetLocalScale(Vector3::One);
}

void ObjectTouchDragger::OnUpdate() {
    if (!target)
        return;
    const List<Touch>& touches = Input::Current().touches();
    if (touches.Count() == 1 && Move && touches[0].phase == TouchPhase::Moved)
        Pan(touches[0]);
    else if (touches.Count() > 1 && TwoTouchChange)
        Zoom(touches[0], touches[1]);
}

void ObjectTouchDragger::Pan(const Touch& touch) {
    // Grows with the zoom but does not fall below the speed at scale 1: at scale 2 and _MoveSpeed
    // 0.01, 50 pixels make a step of 1.
    const Vector3 step = touch.delta * (std::max(1.0f, target->localScale().x) * _MoveSpeed);
    target->SetPosition(target->position() + target->rotation() * step);
    if (!MoveRangeRect)
        return;
    const Vector3 position = target->localPosition();
    const Vector3 centre = MoveRangeRect->localPosition();
    // Half the size to either side: centre 0 and width 400 let x run from -200 to 200.
    const Vector2 reach = MoveRangeRect->size() / 2;
    target->SetLocalPosition({Clamp(position.x, centre.x - reach.x, centre.x + reach.x),
                              Clamp(position.y, centre.y - reach.y, centre.y + reach.y), 0});
}

void ObjectTouchDragger::Zoom(const Touch& first, const Touch& second) {
    const float distance = Distance(first.position, second.position);
    // The distance at the second finger's start is the baseline, so the scale does not jump when
    // it lands.
    if (second.phase == TouchPhase::Began) {
        isTwoTouch = true;
        lastDistance = distance;
    }
    if (isTwoTouch && lastDistance > 0) {
        // Counted from the last frame: with _UnitPixel 500, parting by 50 more pixels adds 0.1.
        const float change = (distance - lastDistance) / _UnitPixel;
        const Vector3 scale = target->localScale();
        target->SetLocalScale({Clamp(scale.x + change, _MinChangeScale, _MaxChangeScale),
                               Clamp(scale.y + change, _MinChangeScale, _MaxChangeScale), 1});
    }
    lastDistance = distance;
    if (first.IsOver() || second.IsOver())
        isTwoTouch = false;
}

} // namespace game
