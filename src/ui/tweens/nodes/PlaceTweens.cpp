/*
 * Moves a node along a straight line, or scales it between two sizes. The two moves share Init and
 * RunTween and differ in how OnCreate fixes `m_basePos` and in what Destination returns. OnCreate
 * has to come before Init, which already places the node at `m_basePos`.
 */
#include "ui/tweens/nodes/PlaceTweens.h"

#include "engine/scene/Node.h"
#include "ui/tweens/UITween.h"

namespace game {

void StraightMoveTween::Init() {
    UINodeBaseTween::Init();
    node()->SetAnchoredPosition3D(m_basePos);
}

void StraightMoveTween::RunTween() {
    UINodeBaseTween::RunTween();
    // A node of the world leaves for its start at once; one in a window only when the delay is over.
    if (node()->layer() != Layer::UI)
        node()->SetAnchoredPosition3D(m_basePos);
    // Destination is asked again at each step. At exactly 1 it is used as it is, so rounding in
    // Lerp cannot leave the node slightly off.
    Adopt(UITween::DoTo(node(), m_time, Bind(this, [this](float x) {
                            node()->SetAnchoredPosition3D(x == 1 ? Destination() : Lerp(m_basePos, Destination(), x));
                        })));
}

void UINodeMoveByTween::Describe(Class<UINodeMoveByTween>& c) {
    c.Base<StraightMoveTween>();
    c.Field<&UINodeMoveByTween::m_endPos>();
    c.Field<&UINodeMoveByTween::m_distance>();
}

// With `m_endPos`, a node at 100 and a distance of 30 starts from 70 and ends at 100; without it,
// the node starts from 100 and ends at 130.
void UINodeMoveByTween::OnCreate() {
    m_basePos = node()->anchoredPosition3D() - (m_endPos ? m_distance : Vector3::Zero);
}

void UINodeMoveToTween::Describe(Class<UINodeMoveToTween>& c) {
    c.Base<StraightMoveTween>();
    c.Field<&UINodeMoveToTween::m_endPos>();
}

void UINodeMoveToTween::OnCreate() {
    m_basePos = node()->anchoredPosition3D();
}

void UINodeScaleTween::Describe(Class<UINodeScaleTween>& c) {
    c.Base<UINodeBaseTween>();
    c.Field<&UINodeScaleTween::m_baseScale>();
    c.Field<&UINodeScaleTween::m_toScale>();
}

// The node's own scale is overwritten, not used as a factor.
void UINodeScaleTween::Init() {
    UINodeBaseTween::Init();
    node()->SetLocalScale(m_baseScale);
}

void UINodeScaleTween::RunTween() {
    UINodeBaseTween::RunTween();
    Adopt(UITween::ScaleTo(node(), m_time, m_baseScale, m_toScale)->SetUnscaled(ignoreEngineTimeScale));
}

} // namespace game
