/*
 * Evaluates cubic curves and plays a chain of them as a series of moves. Segments are added first,
 * Start then sets up the first one, and each GetPointAtTime call advances the time and returns the
 * difference from the last point. The end of one segment is the start of the next, and the path
 * counts as done once its time reaches the total.
 */
#include "battle/stage/Bezier.h"

#include <algorithm>

namespace game::stage {

void Bezier::SetData(Vector3 p0_, Vector3 p1_, Vector3 p2_, Vector3 p3_) {
    p0 = p0_;
    p1 = p1_;
    p2 = p2_;
    p3 = p3_;
    // Coefficients of a·u³ + b·u² + c·u + p0, where b needs c and a needs both. For x values 0, 9,
    // 10, 10 they are c = 27, b = -24 and a = 7, which add up to 10 at u = 1.
    cx = 3 * (p1.x - p0.x);
    bx = 3 * (p2.x - p1.x) - cx;
    ax = p3.x - p0.x - cx - bx;
    cy = 3 * (p1.y - p0.y);
    by = 3 * (p2.y - p1.y) - cy;
    ay = p3.y - p0.y - cy - by;
    cz = 3 * (p1.z - p0.z);
    bz = 3 * (p2.z - p1.z) - cz;
    az = p3.z - p0.z - cz - bz;
}

Vector3 Bezier::GetPointAtTime(float t) {
    const float u = std::min(t, 1.0f);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return {p0.x + ax * u3 + bx * u2 + cx * u, p0.y + ay * u3 + by * u2 + cy * u, p0.z + az * u3 + bz * u2 + cz * u};
}

void GameobjBezier::AddMoveData(Vector3 offset1, Vector3 offset2, Vector3 offsetEnd, float allTime) {
    datas.Add({offset1, offset2, offsetEnd, allTime, 0});
    _allTime += allTime;
}

void GameobjBezier::SetEndVec(Vector3 offsetEnd, float t) {
    if (datas.IsEmpty())
        return;
    // A running curve keeps its old end until StartMove works it out again, but the new time
    // counts from the next step.
    datas[0]._offsetEndVec = offsetEnd;
    datas[0]._allTime = t;
}

void GameobjBezier::Start(Vector3 vec) {
    _startPos = vec;
    StartMove(0);
}

void GameobjBezier::StartMove(int index) {
    if (index >= datas.Count()) {
        StopMove();
        return;
    }
    _showIndex = index;
    // Later segments must not reset this, as it runs over the whole path.
    if (index == 0)
        _nowTime = 0;
    BezierData& data = datas[index];
    data._nowTime = 0;
    const Vector3 s = _startPos;
    const Vector3 e = data._offsetEndVec;
    _startPos = s + e;
    _lastPos = s;
    _showOver = false;
    // With an end of (10, 0, 0), JumpRise puts the first control point at (9, 2, 0) from the
    // start.
    SetData(s, s + Vector3(e.x * data._offset1Vec.x, data._offset1Vec.y, e.z * data._offset1Vec.z),
            s + Vector3(e.x * data._offset2Vec.x, data._offset2Vec.y, e.z * data._offset2Vec.z), s + e);
}

Vector3 GameobjBezier::GetPointAtTime(float t) {
    if (_allTime <= _nowTime || !datas.HasIndex(_showIndex))
        return {};
    BezierData& data = datas[_showIndex];
    if (data._nowTime + t >= data._allTime) {
        _showOver = true;
        // At 0.4 of a 0.5 second segment, a step of 0.2 is cut to 0.1, and the next segment begins
        // with the next call.
        t = data._allTime - data._nowTime;
    }
    data._nowTime += t;
    _nowTime += t;
    // A segment without duration goes straight to its end instead of dividing by zero.
    const Vector3 point = Bezier::GetPointAtTime(data._allTime > 0 ? data._nowTime / data._allTime : 1);
    const Vector3 move = point - _lastPos;
    _lastPos = point;
    if (_showOver)
        StartMove(_showIndex + 1);
    return move;
}

Ref<GameobjBezier> GameobjBezier::Clone() const {
    const Ref<GameobjBezier> copy = New<GameobjBezier>();
    copy->datas = datas;
    copy->_allTime = _allTime;
    // Equal times make IsMoving false until Start sets the clock back.
    copy->_nowTime = _allTime;
    return copy;
}

void GameobjBezier::Sync(const GameobjBezier& roleBezier) {
    for (int i = 0; i < std::min(datas.Count(), roleBezier.datas.Count()); ++i)
        datas[i] = roleBezier.datas[i];
    _allTime = roleBezier._allTime;
    _nowTime = roleBezier._allTime;
}

} // namespace game::stage
