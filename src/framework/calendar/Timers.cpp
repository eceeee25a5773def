/*
 * Decides when each kind of timer opens and ends and where its period lies. A Calculagraph keeps
 * the start it was given and lists itself for destruction when it stops. The repeating kinds work
 * out their start from their pattern, at creation, in MoveTo and at each start and stop. TimerBase
 * calls StartImp before its listeners and StopImp after them.
 */
#include "framework/calendar/Timers.h"

#include "framework/calendar/TimerMgr.h"
#include "framework/log/MyLog.h"

namespace game {

Calculagraph::Calculagraph(TimerMgr* manager, int id, const TimeInfo& begin, const TimeInfo& cur, int64_t keep,
                           int64_t interval)
    : TimerBase(manager, id, keep >= 0 ? keep : -1, interval), m_IsLimitTime(keep >= 0) {
    SetStartTime(begin);
    totalStartTimes = Calculagraph::CalculateTotalStartTimes(cur);
}

int Calculagraph::CalculateTotalStartTimes(const TimeInfo& cur) const {
    return cur.totalSecondL >= startTime().totalSecondL ? 1 : 0;
}

bool Calculagraph::CanStart(const TimeInfo& cur) const {
    // IsOpenByTime would not serve an endless countdown, whose keepTime is -1: from a start at 100
    // it would want a time before 99. A countdown whose end has passed does not start.
    return cur.totalSecondL >= startTime().totalSecondL && !CanStop(cur);
}

bool Calculagraph::CanStop(const TimeInfo& cur) const {
    return m_IsLimitTime && cur.totalSecondL >= startTime().totalSecondL + keepTime;
}

void Calculagraph::StartImp(const TimeInfo& cur) {
    totalStartTimes = 1;
    // AlignTicks takes a remainder by the interval, so 0 must not reach it.
    if (loopInterval == 0)
        MyLog::LogError("Error: m_LoopInterval==0");
    else
        AlignTicks(cur);
}

void Calculagraph::StopImp(const TimeInfo& cur) {
    m_pMgr->DistroyTimer(this);
}

void RepeatingTimer::MoveTo(const TimeInfo& cur) {
    SetStartTime(CalculateBeginTime(cur));
    totalStartTimes = CalculateTotalStartTimes(cur);
}

bool RepeatingTimer::CanStop(const TimeInfo& cur) const {
    // Measured from the stored start, not the pattern: a daily period of 86400 seconds is open at
    // every moment, and only the stored start shows that one has ended.
    return keepTime < 0 || cur.totalSecondL - startTime().totalSecondL >= keepTime;
}

void RepeatingTimer::StartImp(const TimeInfo& cur) {
    // The stored period may have gone by while waiting, and the ticks are laid from its start, so
    // it is renewed first.
    MoveTo(cur);
    if (loopInterval > 0)
        AlignTicks(cur);
}

void RepeatingTimer::StopImp(const TimeInfo& cur) {
    // The count in totalStartTimes stays that of the ended period until the next start.
    SetStartTime(CalculateBeginTime(cur));
}

LoopPeriodTimer::LoopPeriodTimer(TimerMgr* manager, int id, const t_loop_time_point& point, const TimeInfo& cur,
                                 int64_t keep, int64_t interval)
    : RepeatingTimer(manager, id, keep, interval), m_StartPointDesc(point) {
    // Cannot move to the base constructor, as MoveTo calls virtual functions that this class
    // defines and that read m_StartPointDesc.
    MoveTo(cur);
}

TimeInfo LoopPeriodTimer::CalculateBeginTime(const TimeInfo& cur, int offsetStartTimes) const {
    return m_StartPointDesc.CalculateBeginTime(keepTime, cur, offsetStartTimes);
}

int LoopPeriodTimer::CalculateTotalStartTimes(const TimeInfo& cur) const {
    return m_StartPointDesc.CalculateCycleCountUsePointTime(cur);
}

LoopPeriodWeekTimer::LoopPeriodWeekTimer(TimerMgr* manager, int id, const t_week_point& point, const TimeInfo& cur,
                                         int64_t keep, int64_t interval)
    : RepeatingTimer(manager, id, keep, interval), m_StartPointDesc(point),
      org_start(point.CalculateBeginTime(TimeInfo(), keep)) {
    MoveTo(cur);
}

TimeInfo LoopPeriodWeekTimer::CalculateBeginTime(const TimeInfo& cur, int offsetStartTimes) const {
    // An offset of 2 adds 14 days to the begin found for cur.
    return m_StartPointDesc.CalculateBeginTime(cur, keepTime).AddDays(7.0 * offsetStartTimes);
}

int LoopPeriodWeekTimer::CalculateTotalStartTimes(const TimeInfo& cur) const {
    return m_StartPointDesc.CalculateCycleCountUsePointTime(keepTime, org_start.totalSecondL, cur);
}

} // namespace game
