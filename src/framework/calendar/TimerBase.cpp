/*
 * Takes one timer through waiting, running and destroyed. UpdateImp judges what is due and hands
 * back a Decision with its due time, though a due tick it delivers itself; the manager later
 * passes the decision to Do, which leads to Start or Stop. Both change the state before they
 * notify, and the subclass hooks StartImp and StopImp adjust the period held in _startTime and
 * periodEnd.
 */
#include "framework/calendar/TimerBase.h"

#include "base/Numeric.h"
#include "framework/calendar/TimerMgr.h"
#include "framework/time/TimeMgr.h"

namespace game {

TimerBase::TimerBase(TimerMgr* manager, int id, int64_t keep, int64_t interval)
    : keepTime(keep), loopInterval(interval), m_pMgr(manager), timerId(id) {}

void TimerBase::SetStartTime(const TimeInfo& time) {
    _startTime = time;
    periodEnd = _startTime.AddSeconds(keepTime);
}

void TimerBase::AttachAndRegEventResponder(const Ref<ITimerEventResponder>& responder) {
    responder->AttachAndProductID(this);
    m_EventResponderTable.Add(responder);
}

bool TimerBase::IsOpenByTime(const TimeInfo& cur) const {
    const int64_t begin = CalculateBeginTime(cur).totalSecondL;
    return begin <= cur.totalSecondL && cur.totalSecondL < begin + keepTime;
}

TimeInfo TimerBase::CalculateNextPeriodTime() const {
    const TimeInfo now = TimeMgr::singleton()->curTime();
    return now.totalSecondL < _startTime.totalSecondL ? _startTime : CalculateBeginTime(now, 1);
}

TimerBase::Decision TimerBase::UpdateImp(const TimeInfo& cur) {
    if (timerState == eTimerState::eDestroy)
        return {};
    // Once its dependency is destroyed, the timer goes by its own period alone.
    if (m_depend && m_depend->timerState == eTimerState::eDestroy)
        m_depend = nullptr;
    // This stop is due at periodEnd, which may still lie ahead; it then queues behind whatever
    // fell due earlier.
    if (m_depend && !m_depend->IsRunning())
        return IsRunning() ? Decision{eToDO::Stop, periodEnd} : Decision{};
    if (!IsRunning())
        return CanStart(cur) ? Decision{eToDO::Start, CalculateBeginTime(cur)} : Decision{};
    if (CanInterval(cur))
        OnInterval(cur);
    return CanStop(cur) ? Decision{eToDO::Stop, periodEnd} : Decision{};
}

void TimerBase::Do(eToDO todo, const TimeInfo& cur) {
    // An evaluation that a listener broke off leaves its decisions queued, and the next one makes them again.
    if (todo == eToDO::Start && timerState == eTimerState::eWait)
        Start(cur);
    else if (todo == eToDO::Stop && IsRunning())
        Stop(cur);
}

void TimerBase::Start(const TimeInfo& cur) {
    timerState = eTimerState::eRunning;
    StartImp(cur);
    // StartImp may move _startTime, so the running period is recorded after it, yet before
    // listeners hear of the start.
    runningState = {_startTime, _startTime.AddSeconds(keepTime)};
    Notify(onStart, &ITimerEventResponder::OnStart);
}

void TimerBase::Stop(const TimeInfo& cur) {
    timerState = eTimerState::eWait;
    // Told before StopImp moves the start, listeners can still read the ended period from
    // startTime() and runningState.
    Notify(onStop, &ITimerEventResponder::OnStop);
    last_Loop = NoTickYet;
    StopImp(cur);
    runningState.reset();
}

void TimerBase::AlignTicks(const TimeInfo& cur) {
    // With a start at 100 and an interval of 10, a timer started at 103 gets 100 here and ticks at
    // 111 and 121.
    last_Loop = cur.totalSecondL - Modulo(cur.totalSecondL - _startTime.totalSecondL, loopInterval);
}

bool TimerBase::CanInterval(const TimeInfo& cur) const {
    return loopInterval >= 0 && cur.totalSecondL - last_Loop > loopInterval;
}

void TimerBase::OnInterval(const TimeInfo& cur) {
    // Moves on by one interval, not to the current time, so ticks missed in a gap are made up one
    // per call.
    last_Loop = last_Loop == NoTickYet ? cur.totalSecondL : last_Loop + loopInterval;
    Notify(onInterval, &ITimerEventResponder::OnInterval);
}

void TimerBase::Destroy() {
    // Keeps the timer alive if a listener drops the last other reference.
    const Ref<TimerBase> self(this);
    Notify(onDestroy, &ITimerEventResponder::OnDestroy);
    // Responders and timer hold references to each other; clearing the table breaks that cycle.
    m_EventResponderTable.Clear();
    m_depend = nullptr;
    timerState = eTimerState::eDestroy;
}

void TimerBase::Notify(const Event<const Ref<TimerBase>&>& event, void (ITimerEventResponder::*respond)()) {
    event.Raise(this);
    for (const Ref<ITimerEventResponder>& responder : List(m_EventResponderTable))
        (*responder.*respond)();
}

} // namespace game
