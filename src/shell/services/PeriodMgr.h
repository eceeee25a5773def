#pragma once

#include "base/Dict.h"
#include "base/Event.h"
#include "framework/Singleton.h"

namespace game {

class TimerBase;
struct TimeInfo;

/// Tells of the periods of the period table as they open, tick and close by the client's clock.
class PeriodMgr final : public Singleton<PeriodMgr> {
public:
    /// Starts the calendar timers at the server's time, and notes the periods that are open already.
    void Start(const TimeInfo& curTime);

    /// Null for an unknown period.
    Ref<TimerBase> Find(int period_id) const;
    bool IsTimerRunning(int res_id) const;

    /// (period id, isReStart, call_times). A restart only announces a period that was open at Start. For those,
    /// call_times is the start count then less the count now; for the others it is 1. When a run has begun since Start,
    /// the open one is restated (true, 0) and ended first, and the new one starts with the runs that began.
    Event<int, bool, int> onTimerStartEnvent;
    Event<int> onTimerIntervalEnvent;
    Event<int> onTimerEndEnvent;

private:
    void OnTimerStart(const Ref<TimerBase>& timer, int id);
    void OnTimerInterval(const Ref<TimerBase>& timer, int id);
    void OnTimerEnd(const Ref<TimerBase>& timer, int id);

    Dict<int, int> openPeriods; // the start count, by id
    bool listening = false;
};

} // namespace game
