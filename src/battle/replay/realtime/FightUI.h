#pragma once

// The window that steers the real-time fight: a virtual joystick that sends Move and Stop keys, and four skill
// buttons. No window registration names it yet, and the fight's loop does not run, so nothing it sends is used.

#include "engine/canvas/controls/ScrollView.h"
#include "engine/math/Shapes.h"
#include "engine/math/Vector.h"
#include "ui/windows/View.h"

namespace game::replay {

/// A knob dragged inside a circle, reporting where it is pushed.
class JoystickUI final : public Component {
public:
    using VoidDelegate = Action<Vector3>;
    static void Describe(Class<JoystickUI>& c);

    /// Switches the drag and drag-out handling on or off.
    void SetDrag(bool b);
    void OnDrag(const Ref<Node>&, Vector2 delta);
    void OnDragOut(const Ref<Node>&);
    void OnMoveStart(const Ref<Node>&);
    /// Keeps the knob within its circle and works out the push.
    void Step();

    Vector3 Origin;
    Ref<Node> mTrans;
    bool _drag = false;
    float dis = 0;
    float MoveMaxDistance = 80;
    Vector3 MovePosiNorm; // on the ground plane: (x, 0, y) of the knob's direction, zero in the dead zone
    float ActiveMoveDistance = 1;
    VoidDelegate moveStart;
    VoidDelegate moveChange;
    VoidDelegate moveEnd;
    Ref<Node> myRectTransform;

private:
    void OnCreate() override;
    void OnUpdate() override { Step(); }
    Vector3 Offset() const;
};

/// A scroll area whose content cannot leave a circle: a second form of joystick.
class ScrollCircle final : public ScrollView {
public:
    static void Describe(Class<ScrollCircle>& c);
    void OnDrag(const PointerEvent& event) override;

    float mRadius = 0;

private:
    void OnStart() override;
};

class FightUI final : public View {
public:
    static void Describe(Class<FightUI>& c);
    static constexpr const char* FightManagerPath = "Town/FightManager";

    void CreateImp() override {}
    void CreateImp(const Value& val) override {}
    /// Index 0 to 3: the skill keys 1 to 4.
    void SkillClick(int index);
    void JoyMoveStart(Vector3 vec);
    void JoyMoveChange(Vector3 vec);
    void JoyMoveEnd(Vector3 vec);

    Ref<JoystickUI> joystick;
    Ref<Node> joyGameObj;
    Ref<Node> joyTrans;
    Ref<Node> joystickTrans;
    Rect moveRect{0, 0, 500, 500};
    float lastAngle = 0;

private:
    void OnCreate() override;
    void SendKey(int key, Vector3 direct);
};

} // namespace game::replay
