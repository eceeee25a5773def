#pragma once

#include "engine/math/Vector.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game {

/// A straight move between two anchored positions. Every run starts from `m_basePos`, which is fixed at creation.
class StraightMoveTween : public UINodeBaseTween {
public:
    void Init() override;
    void RunTween() override;

    Vector3 m_basePos;

private:
    virtual Vector3 Destination() const = 0;
};

class UINodeMoveByTween final : public StraightMoveTween {
public:
    static void Describe(Class<UINodeMoveByTween>& c);

    bool m_endPos = true; // the template's position is where the move ends
    Vector3 m_distance;

private:
    void OnCreate() override;
    Vector3 Destination() const override { return m_basePos + m_distance; }
};

class UINodeMoveToTween final : public StraightMoveTween {
public:
    static void Describe(Class<UINodeMoveToTween>& c);

    Vector3 m_endPos;

private:
    void OnCreate() override;
    Vector3 Destination() const override { return m_endPos; }
};

class UINodeScaleTween final : public UINodeBaseTween {
public:
    static void Describe(Class<UINodeScaleTween>& c);

    void Init() override;
    void RunTween() override;

    Vector3 m_baseScale = Vector3::One;
    Vector3 m_toScale = Vector3::One;
};

} // namespace game
