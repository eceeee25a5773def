#include "battle/replay/fighter/FighterMotion.h"

#include "battle/stage/Bezier.h"
#include "battle/stage/fighters/FightConst.h"

#include <cmath>

namespace game::replay {

bool FighterMotion::MayFollow(const std::string& name) const {
    const Set<std::string>* allowed = battle::FightConst::actionMayDoAction().Find(action);
    return !allowed || allowed->Contains(name);
}

void FighterMotion::SetAction(const std::string& name, bool looping, float seconds) {
    // The model plays nothing after a fall but what may follow it, and the motion keeps to what the model plays: a
    // hit that lands with the blow that fells its target does not take the fall's place.
    if (!MayFollow(name))
        return;
    action = name;
    loop = looping;
    actionTime = 0;
    ++actionSerial;
    next.clear();
    actionLength = seconds >= 0 ? seconds : ActionLength(name);
    actionEndDue = !loop;
    actionSteps = 0;
}

void FighterMotion::SetOneceLoopAction(const std::string& once, const std::string& looping) {
    if (!MayFollow(once))
        return;
    SetAction(once, false);
    next = looping;
}

void FighterMotion::MoveTo(Vector3 target, float seconds, const std::string& moveAction, MoveType moveType) {
    if (!moveAction.empty())
        SetAction(moveAction, true);
    moveFrom = position;
    moveTo = target;
    moveTime = seconds;
    arc = nullptr;
    // A move that would never end, at a speed of 0 from a skill or a value row, ends at once, so that the record plays
    // on: the fighter would otherwise run in place, or nowhere, for the rest of the fight.
    if (seconds <= 0 || !std::isfinite(seconds)) {
        position = target;
        moveLeft = 0;
        moveEndDue = false;
        onMoveEnd();
        return;
    }
    moveLeft = seconds;
    moveEndDue = true;
    if (moveType == Arc) {
        arc = New<stage::GameobjBezier>();
        arc->AddMoveData(stage::JumpRise, stage::JumpFall, target - position, seconds);
        arc->Start(position);
    }
}

void FighterMotion::Halt(Vector3 at) {
    position = at;
    moveLeft = 0;
    moveEndDue = false;
    arc = nullptr;
}

void FighterMotion::Step(float t) {
    actionTime += t;
    ++actionSteps;
    if (moveEndDue) {
        moveLeft -= t;
        if (moveLeft > 0 && arc) {
            position += arc->GetPointAtTime(t);
        } else if (moveLeft > 0) {
            const float done = 1 - moveLeft / moveTime;
            position = moveFrom + (moveTo - moveFrom) * done;
        } else {
            position = moveTo;
            moveLeft = 0;
            moveEndDue = false;
            arc = nullptr;
            onMoveEnd();
        }
    }
    // One without a clip lasts into the next frame's step, so that its model has been told of it once, whichever
    // comes first in the frame that set it: the step, or the model's following of it.
    if (actionEndDue && actionTime >= actionLength && (actionLength > 0 || actionSteps > 1))
        EndAction();
}

void FighterMotion::EndAction() {
    actionEndDue = false;
    const std::string then = std::move(next);
    next.clear();
    // A once without a follow-up falls back to standing, except a fall, which holds its last pose.
    if (then.empty() && action != "dead")
        SetAction("stand", true);
    else if (!then.empty())
        SetAction(then, true);
    onActionEnd();
}

float FighterMotion::LeftTime(const std::string& name) const {
    return action == name && !loop ? std::max(actionLength - actionTime, 0.0f) : 0;
}

} // namespace game::replay
