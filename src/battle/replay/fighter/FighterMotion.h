#pragma once

// Where a fighter stands, which way it faces and what it plays, as the replay drives it. A move goes straight (or on
// an arc, which takes as long) over its time and then reports its end; an action reports its end when its length has
// passed, and an action without a clip at the next frame. `Step` advances both.

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

namespace game::stage {
class GameobjBezier;
}

namespace game::replay {

/// An end callback that its calls share instead of copying, so that calling it allocates nothing; it may still
/// replace or clear itself while it runs.
class MotionCallback {
public:
    MotionCallback() = default;
    MotionCallback(std::nullptr_t) {}
    template <class Function>
        requires std::is_invocable_v<Function&>
    MotionCallback(Function function) : function(std::make_shared<const Action<>>(std::move(function))) {}

    explicit operator bool() const { return function && *function; }
    void operator()() const {
        if (const std::shared_ptr<const Action<>> running = function; running && *running)
            (*running)();
    }

private:
    std::shared_ptr<const Action<>> function;
};

class FighterMotion {
public:
    /// Seconds; absent clips count 0.
    std::function<float(const std::string&)> clipLength;
    MotionCallback onMoveEnd;
    MotionCallback onActionEnd;

    /// `seconds` stretches the action to that time; otherwise it lasts its clip. Ignored when the action playing
    /// lets no such action follow it (a fall: FightConst::actionMayDoAction), as the model ignores it.
    void SetAction(const std::string& name, bool loop, float seconds = -1);
    /// `once` plays once, then `loop` loops.
    void SetOneceLoopAction(const std::string& once, const std::string& loop);
    enum MoveType { Straight = 0, Arc = 1 };
    /// Time 0, or one that never ends, places at once and reports the end at once. An arc is a jump's: it goes as far
    /// each step as a straight move and lands on the target.
    void MoveTo(Vector3 target, float seconds, const std::string& action, MoveType moveType = Straight);
    void Place(Vector3 at) { position = at; }
    /// Ends a move where it is, without reporting its end, and places at `at`.
    void Halt(Vector3 at);
    void Step(float t);
    float LeftTime(const std::string& name) const;
    float ActionLength(const std::string& name) const { return clipLength ? clipLength(name) : 0; }
    bool moving() const { return moveLeft > 0 || moveEndDue; }

    Vector3 position;
    Vector3 direction{1, 0, 0};
    float scale = 1;
    std::string action = "stand";
    float actionTime = 0;
    bool looping() const { return loop; }
    /// Counts every action set, so that a model can follow.
    int actionSerial = 0;

private:
    bool MayFollow(const std::string& name) const;
    void EndAction();

    bool loop = true;
    float actionLength = 0;
    int actionSteps = 0; // since the action began
    bool actionEndDue = false;
    std::string next; // what loops after a once
    Vector3 moveFrom, moveTo;
    float moveTime = 0;
    float moveLeft = 0;
    bool moveEndDue = false;
    Ref<stage::GameobjBezier> arc; // while a move goes on one
};

} // namespace game::replay
