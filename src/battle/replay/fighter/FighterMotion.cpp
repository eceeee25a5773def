#include "battle/replay/fighter/FighterMotion.h"

namespace game::replay {

void FighterMotion::SetAction(const std::string& name, bool looping, float seconds) {
    action = name;
    loop = looping;
    actionTime = 0;
    ++actionSerial;
    next.clear();
    actionLength = seconds >= 0 ? seconds : ActionLength(name);
    actionEndDue = !loop;
}

void FighterMotion::SetOneceLoopAction(const std::string& once, const std::string& looping) {
    SetAction(once, false);
    next = looping;
}

void FighterMotion::MoveTo(Vector3 target, float seconds, const std::string& moveAction) {
    if (!moveAction.empty())
        SetAction(moveAction, true);
    moveFrom = position;
    moveTo = target;
    moveTime = seconds;
    if (seconds <= 0) {
        position = target;
        moveLeft = 0;
        moveEndDue = false;
        onMoveEnd();
        return;
    }
    moveLeft = seconds;
    moveEndDue = true;
}

void FighterMotion::Halt(Vector3 at) {
    position = at;
    moveLeft = 0;
    moveEndDue = false;
}

void FighterMotion::Step(float t) {
    actionTime += t;
    if (moveEndDue) {
        moveLeft -= t;
        if (moveLeft > 0) {
            const float done = 1 - moveLeft / moveTime;
            position = moveFrom + (moveTo - moveFrom) * done;
        } else {
            position = moveTo;
            moveLeft = 0;
            moveEndDue = false;
            onMoveEnd();
        }
    }
    if (actionEndDue && actionTime >= actionLength)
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
