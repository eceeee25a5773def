/*
 * Passes the transitions of calendar timers on as events that carry a table id. Add ties a
 * responder to each timer; the timer calls the responder, and the responder raises the matching
 * event of the manager. Lookups by id go through the responder to its timer.
 */
#include "framework/calendar/ResTimerMgr.h"

#include "framework/log/MyLog.h"

namespace game {

void ResTimerMgr::PeriodResTimerEventResponder::OnStart() {
    ITimerEventResponder::OnStart();
    Raise(&ResTimerMgr::OnTimerStart);
}

void ResTimerMgr::PeriodResTimerEventResponder::OnInterval() {
    ITimerEventResponder::OnInterval();
    Raise(&ResTimerMgr::OnTimerInterval);
}

void ResTimerMgr::PeriodResTimerEventResponder::OnStop() {
    ITimerEventResponder::OnStop();
    Raise(&ResTimerMgr::OnTimerEnd);
}

void ResTimerMgr::PeriodResTimerEventResponder::OnDestroy() {
    Raise(&ResTimerMgr::OnTimerDestroy);
}

// The member pointer selects which of the manager's events to raise. The manager is held weakly,
// so a timer that outlives it raises nothing, and the locked reference keeps it alive while
// listeners run.
void ResTimerMgr::PeriodResTimerEventResponder::Raise(TimerEvent ResTimerMgr::* event) const {
    if (const Ref<ResTimerMgr> registry = mgr.Lock())
        (*registry.*event).Raise(timer(), mResID);
}

Ref<ResTimerMgr::PeriodResTimerEventResponder> ResTimerMgr::Add(int resId, const Ref<TimerBase>& timer) {
    if (_timers.ContainsKey(resId))
        MyLog::LogError("Period.ResTimerMgr has alreddy add res_id:{0}", resId);
    // Throws for a taken id, before the timer is touched; the earlier responder stays in place.
    const auto responder = _timers.Add(resId, New<PeriodResTimerEventResponder>(this, resId));
    timer->AttachAndRegEventResponder(responder);
    return responder;
}

Ref<TimerBase> ResTimerMgr::FindTimerByResID(int resId) const {
    const auto responder = _timers.Get(resId);
    return responder ? responder->timer() : nullptr;
}

// An unknown id counts as not running.
bool ResTimerMgr::IsTimerRunning(int resId) const {
    const Ref<TimerBase> timer = FindTimerByResID(resId);
    return timer && timer->IsRunning();
}

} // namespace game
