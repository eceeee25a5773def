#pragma once

// A calendar timer switches something on and off: it waits, runs for `keepTime` seconds, and may tick while it runs.
// TimerMgr makes timers and evaluates them once per second; the kinds in Timers.h decide when they start and stop.
// All comparisons are in whole seconds. A listener that throws ends the evaluation, which the next frame repeats.

#include "base/Callback.h"
#include "base/List.h"
#include "framework/time/TimeInfo.h"

#include <optional>

namespace game {

class TimerBase;
class TimerMgr;

enum class eTimerState { eWait, eRunning, eDestroy };

struct RunningState {
    TimeInfo startTime;
    TimeInfo endTime;
};

/// Is told of every transition of the timer it is attached to, after the timer's own events.
class ITimerEventResponder : public Object {
public:
    const Ref<TimerBase>& timer() const { return m_pTimer; }
    void AttachAndProductID(Ref<TimerBase> timer) { m_pTimer = std::move(timer); }

    virtual void OnStart() { Invoke(onStart, this); }
    virtual void OnInterval() { Invoke(onInterval, this); }
    virtual void OnStop() { Invoke(onStop, this); }
    virtual void OnDestroy() {}

    Action<const Ref<ITimerEventResponder>&> onStart;
    Action<const Ref<ITimerEventResponder>&> onInterval;
    Action<const Ref<ITimerEventResponder>&> onStop;

private:
    Ref<TimerBase> m_pTimer;
};

class TimerBase : public Object {
public:
    enum class eToDO { Stop, Start, Null };

    struct Decision {
        eToDO todo = eToDO::Null;
        /// When it fell due.
        TimeInfo time;
    };

    int id() const { return timerId; }
    eTimerState state() const { return timerState; }
    bool IsRunning() const { return timerState == eTimerState::eRunning; }
    /// Of the current period, or else of the next one.
    const TimeInfo& startTime() const { return _startTime; }
    const TimeInfo& endTime() const { return periodEnd; }
    void SetStartTime(const TimeInfo& time);

    /// This timer runs only while that one does.
    void SetDependTimer(Ref<TimerBase> timer) { m_depend = std::move(timer); }
    void AttachAndRegEventResponder(const Ref<ITimerEventResponder>& responder);

    /// The begin of the period that `cur` belongs to, or of one that many periods later.
    virtual TimeInfo CalculateBeginTime(const TimeInfo& cur, int offsetStartTimes = 0) const = 0;
    virtual int CalculateTotalStartTimes(const TimeInfo& cur) const = 0;
    bool IsOpenByTime(const TimeInfo& cur) const;
    /// The start of the next period as seen from the clock's current time.
    TimeInfo CalculateNextPeriodTime() const;

    /// Points a waiting timer at the period of `cur`.
    virtual void MoveTo(const TimeInfo& cur) { totalStartTimes = CalculateTotalStartTimes(cur); }

    // For the manager. UpdateImp also runs a tick that is due.
    Decision UpdateImp(const TimeInfo& cur);
    void Do(eToDO todo, const TimeInfo& cur);
    /// A destroyed timer still answers questions about its period.
    void Destroy();

    Event<const Ref<TimerBase>&> onStart;
    Event<const Ref<TimerBase>&> onStop;
    Event<const Ref<TimerBase>&> onInterval;
    Event<const Ref<TimerBase>&> onDestroy;

    /// The length of a period in seconds.
    int64_t keepTime;
    /// Seconds between ticks; none when negative. A tick comes one second after its point on the grid.
    int64_t loopInterval;
    int totalStartTimes = 0;
    std::optional<RunningState> runningState;

protected:
    TimerBase(TimerMgr* manager, int id, int64_t keep, int64_t interval);

    virtual bool CanStart(const TimeInfo& cur) const { return IsOpenByTime(cur); }
    virtual bool CanStop(const TimeInfo& cur) const = 0;
    virtual void StartImp(const TimeInfo& cur) = 0;
    virtual void StopImp(const TimeInfo& cur) = 0;

    /// Lays the grid of ticks from the start of the period. The interval must not be 0.
    void AlignTicks(const TimeInfo& cur);

    const Weak<TimerMgr> m_pMgr;

private:
    static constexpr int64_t NoTickYet = -1;

    bool CanInterval(const TimeInfo& cur) const;
    void Start(const TimeInfo& cur);
    void Stop(const TimeInfo& cur);
    void OnInterval(const TimeInfo& cur);
    void Notify(const Event<const Ref<TimerBase>&>& event, void (ITimerEventResponder::*respond)());

    const int timerId;
    eTimerState timerState = eTimerState::eWait;
    Ref<TimerBase> m_depend;
    List<Ref<ITimerEventResponder>> m_EventResponderTable;
    TimeInfo _startTime;
    TimeInfo periodEnd;
    int64_t last_Loop = NoTickYet;
};

} // namespace game
