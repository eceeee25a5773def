#include "shell/services/PeriodMgr.h"

#include "framework/calendar/ResTimerMgr.h"
#include "framework/calendar/TimerMgr.h"

namespace game {

void PeriodMgr::Start(const TimeInfo& curTime) {
    TimerMgr::singleton()->Start(curTime);
    const Ref<ResTimerMgr> registry = ResTimerMgr::singleton();
    for (const auto& period : registry->resTimers())
        if (period->timer()->IsOpenByTime(curTime))
            openPeriods.Set(period->res_id(), period->timer()->CalculateTotalStartTimes(curTime));

    if (std::exchange(listening, true))
        return;
    registry->OnTimerStart.Add<&PeriodMgr::OnTimerStart>(this);
    registry->OnTimerInterval.Add<&PeriodMgr::OnTimerInterval>(this);
    registry->OnTimerEnd.Add<&PeriodMgr::OnTimerEnd>(this);
}

Ref<TimerBase> PeriodMgr::Find(int period_id) const {
    return ResTimerMgr::singleton()->FindTimerByResID(period_id);
}

bool PeriodMgr::IsTimerRunning(int res_id) const {
    return ResTimerMgr::singleton()->IsTimerRunning(res_id);
}

void PeriodMgr::OnTimerStart(const Ref<TimerBase>& timer, int id) {
    const int* stored = openPeriods.Find(id);
    if (!stored) {
        onTimerStartEnvent.Raise(id, false, 1);
        return;
    }
    const int current = timer->totalStartTimes;
    const int open = *stored;
    if (current <= open) {
        onTimerStartEnvent.Raise(id, current == open, open - current);
        return;
    }
    // A run began between Start and the timer's first evaluation, as at a login a second before it: the run that was
    // open then is told as restated and as ended before the new one starts, so that listeners advance by the runs that
    // began, where the count alone would take them back.
    onTimerStartEnvent.Raise(id, true, 0);
    openPeriods.Remove(id);
    onTimerEndEnvent.Raise(id);
    onTimerStartEnvent.Raise(id, false, current - open);
}

void PeriodMgr::OnTimerInterval(const Ref<TimerBase>&, int id) {
    onTimerIntervalEnvent.Raise(id);
}

void PeriodMgr::OnTimerEnd(const Ref<TimerBase>&, int id) {
    openPeriods.Remove(id);
    onTimerEndEnvent.Raise(id);
}

} // namespace game
