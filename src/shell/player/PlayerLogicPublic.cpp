/*
 * Forwards a logic's period lookups to ResTimerMgr and its outgoing messages to the player that
 * owns it.
 */
#include "shell/player/PlayerLogicPublic.h"

#include "framework/calendar/ResTimerMgr.h"

namespace game {

Ref<TimerBase> PlayerLogicPublic::GetPeriodTimer(int period_id) {
    return ResTimerMgr::singleton()->FindTimerByResID(period_id);
}

bool PlayerLogicPublic::IsPeriodTimerRunning(int period_id) {
    return ResTimerMgr::singleton()->IsTimerRunning(period_id);
}

std::string PlayerLogicPublic::ToString() const {
    return "logic[" + ClassName() + "], ";
}

// Both sends dereference ply(), so they need a live player and cannot be used in a logic's
// constructor.
void PlayerLogicPublic::SendImp(const Ref<IMessage>& msg) {
    ply()->Send(msg);
}

void PlayerLogicPublic::SendRImp(const Ref<IMessage>& msg) {
    ply()->SendR(msg);
}

} // namespace game
