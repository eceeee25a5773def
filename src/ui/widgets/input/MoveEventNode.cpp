/*
 * Turns pointer events and touches polled in each update into start, move, end, swipe and click
 * callbacks. OnPointerDown begins a press, OnUpdate follows the finger while isDown is set, and
 * OnPointerUp ends the press and judges the gesture. The last moveOffsetPos outlives the press,
 * and Coast shrinks it if attenuation is on.
 */
#include "ui/widgets/input/MoveEventNode.h"

#include "base/Class.h"
#include "engine/input/Input.h"
#include "engine/scene/GameTime.h"

namespace game {

Vector2 UIUtils::GetMousePos() {
    const List<Touch>& touches = Input::Current().touches();
    return touches.IsEmpty() ? Vector2::Zero : touches.First().position;
}

bool UIUtils::GetMouseUp() {
    const List<Touch>& touches = Input::Current().touches();
    return touches.Count() == 1 && touches.First().phase == TouchPhase::Ended;
}

void MoveEventNode::Describe(Class<MoveEventNode>& c) {
    c.Base<Component>();
    c.Field<&MoveEventNode::m_isAttenuation>();
    c.Field<&MoveEventNode::m_attenuationFactor>();
    c.Field<&MoveEventNode::m_fastTime>();
    c.Field<&MoveEventNode::m_fastLenght>();
    c.Field<&MoveEventNode::checkClick>();
    c.Field<&MoveEventNode::m_ClickTime>();
    c.Field<&MoveEventNode::m_ClickLength>();
}

void MoveEventNode::OnDestroy() {
    onStart = onEnd = onClick = nullptr;
    leftFastMove = rightFastMove = nullptr;
    onMove = nullptr;
}

void MoveEventNode::OnPointerDown(const PointerEvent& event) {
    Invoke(onStart, event);
    isDown = true;
    // Removes what is left of an earlier coast, which FollowFinger would otherwise take for
    // movement of this press.
    moveOffsetPos = {};
    lastPos = UIUtils::GetMousePos();
    downPos = event.position;
    downTime = GameTime::real();
}

void MoveEventNode::OnPointerUp(const PointerEvent& event) {
    // Every release is followed by an exit, and a finger may cross the area without having pressed it.
    if (!std::exchange(isDown, false))
        return;
    Invoke(onEnd, event);

    const double seconds = GameTime::real() - downTime;
    const float distance = Distance(event.position, downPos);
    // With the default limits, 30 pixels to the left in 0.1 s is a left swipe. A press of 0.1 s
    // that shifts 0.2 pixels is a click if checkClick is set, and one that shifts 5 pixels is
    // neither.
    if (seconds < m_fastTime && distance > m_fastLenght)
        Invoke(event.position.x < downPos.x ? leftFastMove : rightFastMove);
    else if (checkClick && seconds < m_ClickTime && distance < m_ClickLength)
        Invoke(onClick, event);
}

void MoveEventNode::OnUpdate() {
    if (isDown)
        FollowFinger();
    else if (m_isAttenuation)
        Coast();
}

void MoveEventNode::FollowFinger() {
    // A touch can vanish without a release event. The press then ends here, with no swipe or
    // click.
    if (Input::Current().touches().IsEmpty()) {
        isDown = false;
        return Invoke(onEnd, PointerEvent());
    }
    // Must be read before moveOffsetPos is overwritten, as it lets the first zero step after a
    // movement through.
    const bool wasMoving = moveOffsetPos != Vector2::Zero;
    const Vector2 position = UIUtils::GetMousePos();
    moveOffsetPos = position - std::exchange(lastPos, position);
    if (wasMoving || moveOffsetPos != Vector2::Zero)
        Invoke(onMove, Vector3(moveOffsetPos));
}

void MoveEventNode::Coast() {
    constexpr float SlowestMove = 0.1f;
    attenuationFactorTime -= GameTime::delta();
    if (attenuationFactorTime > 0)
        return;
    // Adding the step instead of resetting the timer carries the remainder over, which keeps the
    // pace near 30 steps a second at higher frame rates. With the default factor, a move of 10
    // pixels is followed by 8.5, then 7.225, until it is no longer than SlowestMove.
    attenuationFactorTime += AttenuationStep;
    if (moveOffsetPos.Length() > SlowestMove) {
        moveOffsetPos *= 1 - m_attenuationFactor;
        Invoke(onMove, Vector3(moveOffsetPos));
    }
}

} // namespace game
