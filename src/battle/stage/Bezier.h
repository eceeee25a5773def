#pragma once

// Curved flights. `Bezier` is one cubic curve. `GameobjBezier` chains segments of it into a path that hands out how far
// to move in each step, so that a bullet or a fighter can fly an arc while other moves add to its position. A segment
// is given by offsets from where it starts: its end, and two control points whose x and z are shares of the end's and
// whose y is a height of its own.

#include "base/List.h"
#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace game::stage {

class Bezier : public Object {
public:
    void SetData(Vector3 p0_, Vector3 p1_, Vector3 p2_, Vector3 p3_);
    /// On the curve for t up to 1, where it stays beyond; below 0 the curve goes on.
    virtual Vector3 GetPointAtTime(float t);

    int id = 0;
    Vector3 p0, p1, p2, p3;
    float ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0, cx = 0, cy = 0, cz = 0;
};

/// A fighter's jump: one segment that rises to 2 above the first 0.9 of the way and comes down over its end.
inline constexpr Vector3 JumpRise{0.9f, 2, 0};
inline constexpr Vector3 JumpFall{1, 0, 0};

struct BezierData {
    Vector3 _offset1Vec;
    Vector3 _offset2Vec;
    Vector3 _offsetEndVec;
    float _allTime = 0;
    float _nowTime = 0;
};

class GameobjBezier final : public Bezier {
public:
    void AddMoveData(Vector3 offset1, Vector3 offset2, Vector3 offsetEnd, float allTime);
    /// Changes the first segment's end and time, but not how long the whole path lasts.
    void SetEndVec(Vector3 offsetEnd, float t);
    void ClearMoveDatas() { datas.Clear(); }
    void Start(Vector3 vec);
    void StartMove(int index);
    void StopMove() { _nowTime = _allTime; }
    /// The move for the next `t` seconds; zero once the path is done. A step is cut at the end of its segment.
    Vector3 GetPointAtTime(float t) override;
    /// A copy of the segments, done until started.
    Ref<GameobjBezier> Clone() const;
    void Sync(const GameobjBezier& roleBezier);

    bool IsMoving() const { return _nowTime < _allTime; }

    float _allTime = 0;
    float _nowTime = 0;
    Vector3 _lastPos;
    List<BezierData> datas;
    int _showIndex = 0;
    bool _showOver = false;
    Vector3 _startPos;
};

} // namespace game::stage
