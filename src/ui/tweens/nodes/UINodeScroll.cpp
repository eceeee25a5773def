/*
 * Adds speed times frame time to a position of its own on each update while `_effecting` is set.
 * Without `m_play_end` the node scrolls on with no limit; with it, the run stops at `endPos`
 * through TweenEnd, which calls `endCallback`.
 */
#include "ui/tweens/nodes/UINodeScroll.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {

void UINodeScroll::Describe(Class<UINodeScroll>& c) {
    c.Base<Component>();
    c.Field<&UINodeScroll::m_showRunTween>();
    c.Field<&UINodeScroll::m_auto>();
    c.Field<&UINodeScroll::speed>();
    c.Field<&UINodeScroll::startPos>();
    c.Field<&UINodeScroll::endPos>();
    c.Field<&UINodeScroll::m_play_end>();
}

void UINodeScroll::OnStart() {
    if (m_auto)
        RunTween(startPos, m_showRunTween);
}

void UINodeScroll::RunTween(Vector3 start, Vector3 end, bool bPlay, bool bPlayEnd) {
    // The given start replaces `startPos`, so the next enabling begins there too.
    startPos = currentPos = start;
    endPos = end;
    SetCurrent(start);
    _effecting = bPlay;
    m_play_end = bPlayEnd;
}

void UINodeScroll::SetCurrent(Vector3 pos) {
    node()->SetLocalPosition(pos);
}

void UINodeScroll::OnUpdate() {
    if (!_effecting)
        return;
    const Vector3 before = currentPos;
    currentPos += speed * GameTime::delta();
    int arrivedAxes = 0;
    for (int axis = 0; m_play_end && axis < 3; ++axis) {
        // An axis arrives when its step covers what is left: at 95 of 100, a step of 10 puts it at
        // 100. Only lengths are compared, so `speed` must point towards `endPos`. An axis already
        // there has 0 left, so it counts again and is held while the others catch up.
        if (std::abs(currentPos[axis] - before[axis]) >= std::abs(endPos[axis] - before[axis])) {
            currentPos[axis] = endPos[axis];
            ++arrivedAxes;
        }
    }
    if (arrivedAxes == 3)
        TweenEnd();
    else
        SetCurrent(currentPos);
}

void UINodeScroll::TweenEnd() {
    // Cleared before the callback, which may thus start a new run.
    _effecting = false;
    currentPos = endPos;
    SetCurrent(endPos);
    Invoke(endCallback, Ref(this));
}

} // namespace game
