#pragma once

#include "engine/math/Vector.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game {

/// One leg of a walk, in local positions.
struct GameObjectPointData {
    static void Describe(Class<GameObjectPointData>& c);

    float m_scale = 1;  // times the walker's base scale
    Vector3 m_startPos; // zero: from where the walker is
    Vector3 m_endPos;
    float m_moveTime = 1;
    float m_delayTime = 0;
};

/// A walk, kept on a node that marks a place.
class GameObjectPoints final : public Component {
public:
    static void Describe(Class<GameObjectPoints>& c);

    List<GameObjectPointData> m_points;
};

/// Walks its node along the legs; `m_time` and `m_delay` play no part. A run without legs never ends.
class UINodeMovesTween final : public UINodeBaseTween {
public:
    static void Describe(Class<UINodeMovesTween>& c);

    void Init() override;
    void RunTween() override;

    List<GameObjectPointData> m_endPoss;
    Vector3 m_basePos;
    Vector3 m_baseScale = Vector3::One;

private:
    void OnCreate() override;
    void RunLeg();

    int moveIndex = 0;
};

} // namespace game
