#pragma once

#include "base/Callback.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace game {

namespace UIUtils {

/// The first touch in screen pixels, or zero without one.
Vector2 GetMousePos();
/// There is exactly one touch, and it has just ended.
bool GetMouseUp();

} // namespace UIUtils

/// A touch area that reports the finger's movement, quick swipes and taps. Lengths are in screen pixels.
class MoveEventNode final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerCrossingHandler {
public:
    static void Describe(Class<MoveEventNode>& c);

    /// Whether the movement goes on after the release, dying away.
    void SetAttenuation(bool isAttenuation) { m_isAttenuation = isAttenuation; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }

    Action<const PointerEvent&> onStart;
    /// At the release, and when the finger leaves the area. The event is empty if the touch simply vanished.
    Action<const PointerEvent&> onEnd;
    /// The movement since the last report; zero, once, when the finger stops.
    Action<Vector3> onMove;
    Action<> leftFastMove;
    Action<> rightFastMove;
    Action<const PointerEvent&> onClick;

    float m_attenuationFactor = 0.15f;
    // A swipe is shorter than the time and longer than the length; a tap is shorter than both of its own.
    float m_fastTime = 0.2f;
    float m_fastLenght = 10;
    bool checkClick = false;
    float m_ClickTime = 1;
    float m_ClickLength = 0.5f;

private:
    static constexpr float AttenuationStep = 1.0f / 30;

    void OnUpdate() override;
    void OnDestroy() override;
    void FollowFinger();
    void Coast();

    bool isDown = false;
    bool m_isAttenuation = false;
    float attenuationFactorTime = AttenuationStep;
    Vector2 lastPos;
    Vector2 moveOffsetPos;
    Vector2 downPos;
    double downTime = 0;
};

} // namespace game
