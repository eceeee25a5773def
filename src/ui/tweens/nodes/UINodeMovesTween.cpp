/*
 * Walks a node through a list of legs, one tween at a time. RunTween starts the first leg; the
 * completion of a leg advances `moveIndex` and calls RunLeg again, which ends the run once the
 * index has passed the last leg.
 */
#include "ui/tweens/nodes/UINodeMovesTween.h"

#include "engine/scene/Node.h"
#include "ui/tweens/UITween.h"

namespace game {

void GameObjectPointData::Describe(Class<GameObjectPointData>& c) {
    c.Field<&GameObjectPointData::m_scale>();
    c.Field<&GameObjectPointData::m_startPos>();
    c.Field<&GameObjectPointData::m_endPos>();
    c.Field<&GameObjectPointData::m_moveTime>();
    c.Field<&GameObjectPointData::m_delayTime>();
}

void GameObjectPoints::Describe(Class<GameObjectPoints>& c) {
    c.Base<Component>();
    c.Field<&GameObjectPoints::m_points>();
}

void UINodeMovesTween::Describe(Class<UINodeMovesTween>& c) {
    c.Base<UINodeBaseTween>();
    c.Field<&UINodeMovesTween::m_endPoss>();
}

void UINodeMovesTween::OnCreate() {
    m_basePos = node()->localPosition();
}

void UINodeMovesTween::Init() {
    UINodeBaseTween::Init();
    node()->SetLocalPosition(m_basePos);
    m_baseScale = node()->localScale();
}

void UINodeMovesTween::RunTween() {
    UINodeBaseTween::RunTween();
    moveIndex = 0;
    // Without this test an empty list would go straight to TweenEnd in RunLeg.
    if (!m_endPoss.IsEmpty())
        RunLeg();
}

void UINodeMovesTween::RunLeg() {
    if (!m_endPoss.HasIndex(moveIndex)) {
        TweenEnd();
        return;
    }
    // A copy, so the leg keeps its values even if `m_endPoss` changes during the calls below.
    const GameObjectPointData leg = m_endPoss[moveIndex];
    const Vector3 start = leg.m_startPos == Vector3::Zero ? node()->localPosition() : leg.m_startPos;
    Kill();
    // Scales do not build up from leg to leg: a base of 2 with leg scales of 0.5 and 3 gives 1,
    // then 6.
    node()->SetLocalScale(m_baseScale * leg.m_scale);
    const auto nextLeg = Bind(this, [this] {
        ++moveIndex;
        RunLeg();
    });
    m_tween = UITween::MoveInLocal(node(), start, leg.m_endPos, leg.m_moveTime, nextLeg)->SetDelay(leg.m_delayTime);
}

} // namespace game
