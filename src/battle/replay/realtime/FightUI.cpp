/*
 * Turns joystick drags and skill buttons into operation keys for the running fight. Pointer events
 * move the knob and call the window back, while the joystick's per-frame Step holds the knob
 * inside its circle and derives MovePosiNorm. The window reads that direction when the knob
 * reports a change, so a Move key carries the result of the latest Step. Keys leave through
 * SendKey, which drops them unless a fight is running and its hero is in the player table.
 */
#include "battle/replay/realtime/FightUI.h"

#include "base/Class.h"
#include "battle/replay/realtime/FightManager.h"
#include "battle/stage/fighters/Role.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::replay {
namespace {

constexpr float TurnDegrees = 5;
constexpr const char* FightRootName = "Fight";

// A canvas above the node decides the camera, even when its camera is null; the window manager is
// asked only when there is no canvas.
Ref<Camera> CameraOf(const Node& node) {
    if (const Ref<Canvas> canvas = node.GetAbove<Canvas>())
        return canvas->camera();
    const Ref<UIMgr> windows = UIMgr::singleton();
    return windows ? windows->camera() : nullptr;
}

/// Where the pointer is, in the node's own space.
std::optional<Vector2> PointerIn(const Ref<Node>& node) {
    if (!node)
        return std::nullopt;
    return ScreenToLocal(*node, Input::Current().pointerPosition(), CameraOf(*node));
}

/// The fight this window steers, when it runs.
Ref<FightManager> RunningFight() {
    const Ref<FightManager> fight = FightManager::singleton();
    // A fight that exists but is not doing counts as none, so callers need only a null check.
    return fight && fight->doing() ? fight : nullptr;
}

} // namespace

// The joystick

void JoystickUI::Describe(Class<JoystickUI>& c) {
    c.Base<Component>();
    c.Field<&JoystickUI::MoveMaxDistance>();
    c.Field<&JoystickUI::ActiveMoveDistance>();
}

void JoystickUI::OnCreate() {
    mTrans = myRectTransform = node();
    const Ref<EventTriggerListener> listener = EventTriggerListener::Get(node());
    listener->onDown = [this](const Ref<Node>& at) { OnMoveStart(at); };
    SetDrag(true);
    Origin = mTrans->localPosition();
}

// The press handler stays attached either way, so a press that switched dragging off does not stop
// the next press from switching it on.
void JoystickUI::SetDrag(bool b) {
    const Ref<EventTriggerListener> listener = EventTriggerListener::Get(node());
    if (b) {
        listener->onDrag = [this](const Ref<Node>& at, Vector2 delta) { OnDrag(at, delta); };
        listener->onDragOut = [this](const Ref<Node>& at) { OnDragOut(at); };
    } else {
        listener->onDrag = nullptr;
        listener->onDragOut = nullptr;
    }
}

Vector3 JoystickUI::Offset() const {
    return mTrans->localPosition() - Origin;
}

void JoystickUI::OnDrag(const Ref<Node>&, Vector2) {
    _drag = true;
    if (const std::optional<Vector2> local = PointerIn(myRectTransform)) {
        // The pointer is measured from the knob itself, so the knob's own position is added to
        // bring it under the pointer.
        const Vector2 at = myRectTransform->anchoredPosition() + *local;
        mTrans->SetLocalPosition({at.x, at.y, Origin.z});
    }
    Invoke(moveChange, Offset());
}

void JoystickUI::OnDragOut(const Ref<Node>&) {
    _drag = false;
    mTrans->SetLocalPosition(Origin);
    Invoke(moveEnd, Vector3::Zero);
}

void JoystickUI::OnMoveStart(const Ref<Node>&) {
    Invoke(moveStart, Offset());
}

void JoystickUI::Step() {
    Vector3 offset = Offset();
    dis = offset.Length();
    if (dis >= MoveMaxDistance) {
        // With a limit of 80, a push of (120, 90) has length 150 and is scaled by 80/150 to (64,
        // 48).
        offset = offset * (MoveMaxDistance / dis);
        mTrans->SetLocalPosition(Origin + offset);
        dis = MoveMaxDistance;
    }
    if (dis > ActiveMoveDistance) {
        // Screen y becomes ground z: the offset (64, 48) of length 80 gives (0.8, 0, 0.6).
        const Vector3 norm = offset * (1 / dis);
        MovePosiNorm = {norm.x, 0, norm.y};
    } else {
        MovePosiNorm = Vector3::Zero;
    }
}

// The circle-bound scroll area

void ScrollCircle::Describe(Class<ScrollCircle>& c) {
    c.Base<ScrollView>();
    c.Field<&ScrollCircle::mRadius>();
}

void ScrollCircle::OnStart() {
    mRadius = node()->size().x * 0.5f;
}

void ScrollCircle::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    if (!content)
        return;
    const Vector2 at = content->anchoredPosition();
    // With a radius of 100, content at (120, 160) has length 200 and is pulled back to (60, 80).
    if (const float length = at.Length(); length > mRadius && length > 0)
        content->SetAnchoredPosition(at * (mRadius / length));
}

// The window

void FightUI::Describe(Class<FightUI>& c) {
    c.Base<View>();
    c.Field<&FightUI::joystick>();
    c.Field<&FightUI::joyGameObj>();
    c.Field<&FightUI::moveRect>();
}

void FightUI::OnCreate() {
    if (joystick) {
        joystick->moveChange = [this](Vector3 vec) { JoyMoveChange(vec); };
        joystick->moveStart = [this](Vector3 vec) { JoyMoveStart(vec); };
        joystick->moveEnd = [this](Vector3 vec) { JoyMoveEnd(vec); };
        joystickTrans = joystick->node();
    }
    joyTrans = joyGameObj;
    // The fight goes under the last root named for it, or stands alone.
    Ref<Node> parent;
    for (const Ref<Node>& top : Engine::Current().roots())
        if (top && top->name() == FightRootName)
            parent = top;
    AddGameInstance(FightManagerPath, parent);
}

void FightUI::JoyMoveStart(Vector3) {
    lastAngle = 0;
    if (!joyTrans || !joystick)
        return;
    // A press inside moveRect brings the whole joystick under the pointer; a press outside, or one
    // that cannot be mapped, turns dragging off until a later press.
    const std::optional<Vector2> local = PointerIn(joystickTrans);
    const Vector2 at = joyTrans->anchoredPosition() + local.value_or(Vector2{});
    if (local && moveRect.Contains(at)) {
        joystick->SetDrag(true);
        joyTrans->SetAnchoredPosition(at);
    } else {
        joystick->SetDrag(false);
    }
}

void FightUI::JoyMoveChange(Vector3) {
    if (!RunningFight() || !joystick)
        return;
    const Vector3 norm = joystick->MovePosiNorm;
    // The angle is 0 along +z and 90 along +x. For (0.8, 0, 0.6) it is about 53.1 degrees, and the
    // next Move key then needs an angle above 58.1 or below 48.1.
    const float angle = std::atan2(norm.x, norm.z) * 57.29578f;
    if (std::abs(angle - lastAngle) <= TurnDegrees)
        return;
    lastAngle = angle;
    SendKey(static_cast<int>(OperationKey::Move), norm);
}

void FightUI::JoyMoveEnd(Vector3) {
    if (RunningFight())
        SendKey(static_cast<int>(OperationKey::Stop), Vector3::Zero);
    lastAngle = 0;
}

void FightUI::SkillClick(int index) {
    const Ref<FightManager> fight = RunningFight();
    if (!fight || index < 0 || index > 3)
        return;
    const Vector3 facing = fight->hero ? fight->hero->moveDirection() : Vector3::Zero;
    // The sum needs the four skill keys to have consecutive values: index 2 gives Skill1 + 2.
    SendKey(static_cast<int>(OperationKey::Skill1) + index, facing);
}

void FightUI::SendKey(int key, Vector3 direct) {
    const Ref<FightManager> fight = RunningFight();
    // A null hero must stop here, or it would match a player entry whose role is null.
    if (!fight || !fight->hero)
        return;
    // The hero's player is the one whose hero it is.
    for (const auto& [player, role] : fight->players)
        if (role == fight->hero) {
            fight->AddPlayerKey(player, static_cast<OperationKey>(key), direct);
            return;
        }
}

} // namespace game::replay
