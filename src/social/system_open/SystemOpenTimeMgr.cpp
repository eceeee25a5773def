/*
 * Turns the runs of the period timers into start and end events for game systems. Start stores the
 * state, then follows the periods at once or waits for the zone's opening; after that each period
 * start or end comes in through OnPeriodStart and OnPeriodEnd. These move the rotation by a step
 * where the period is the rotation's, then try the systems that have the period as their own. The
 * flags in each SystemTimeInfo keep starts and ends paired, while stepRuns guards the step as a
 * whole. GetWindow stands apart: it works out times from the timers and changes no state.
 */
#include "social/system_open/api/SystemOpenTimeMgr.h"

#include "framework/calendar/TimerMgr.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/platform/ZoneMgr.h"
#include "shell/services/PeriodMgr.h"
#include "social/system_open/Tables.h"
#include "social/system_open/Values.h"
#include "social/system_open/api/RotationRules.h"

namespace game::system_open {
namespace {

constexpr int DaysOfAnEndlessWindow = 365;

Ref<TimerBase> RotationTimer() {
    return PeriodMgr::singleton()->Find(Values::Get().WeekRoundPeriodID);
}

// The window of one timer: its present run, or else the run it calculates from `now`, whose end
// comes from keepTime in seconds. A begin of 10:00 with a keepTime of 3600 gives 10:00 to 11:00.
OncePeriodTime PlainWindow(const Ref<TimerBase>& timer, const TimeInfo& now) {
    if (!timer)
        return {TimeMgr::cStartTimeInfo, now.AddDays(DaysOfAnEndlessWindow)};
    if (timer->IsRunning())
        return {timer->startTime(), timer->endTime()};
    const TimeInfo begin = timer->CalculateBeginTime(now);
    return {begin, begin.AddSeconds(timer->keepTime)};
}

/// The first window from `from` on in which those of the timers that exist all run. Without any, it never ends.
OncePeriodTime CommonWindow(List<Ref<TimerBase>> timers, const TimeInfo& from) {
    // GetWindow hands over both timers unchecked, so the nulls must go before the group is
    // calculated.
    timers.RemoveAll([](const Ref<TimerBase>& timer) { return !timer; });
    if (timers.IsEmpty())
        return PlainWindow(nullptr, from);
    OncePeriodTime window;
    TimerMgr::CalculateTimerGroup(window, timers, from, 0);
    return window;
}

} // namespace

// Read from the current zone on the first call and kept: later calls give the same time even if
// CurZone has changed since.
DateTime SystemOpenTimeMgr::systemOpenTime() {
    if (!_systemOpenTime)
        _systemOpenTime = ZoneMgr::singleton()->CurZone->systemOpenTime;
    return *_systemOpenTime;
}

void SystemOpenTimeMgr::Start(const Ref<SystemOpenTimeConfig>& data) {
    // The period handlers use config without a null check, so it must be set before FollowPeriods
    // subscribes them.
    config = data ? data : New<SystemOpenTimeConfig>();
    const Ref<TimeMgr> clock = TimeMgr::singleton();
    if (systemOpenTime() > clock->Now())
        clock->AddOnceEventAt(systemOpenTime(), Bind<&SystemOpenTimeMgr::OnZoneOpened>(this));
    else
        FollowPeriods();
}

// A run that began before the opening raised its start while nothing listened here, so its step is
// started by hand. The 1 counts only if the state already names a step; otherwise TimerStart works
// out its own count.
void SystemOpenTimeMgr::OnZoneOpened() {
    FollowPeriods();
    if (PeriodMgr::singleton()->IsTimerRunning(Values::Get().WeekRoundPeriodID))
        TimerStart(1);
}

void SystemOpenTimeMgr::FollowPeriods() {
    // Start can be called again, and a second subscription would handle each period event twice.
    if (std::exchange(followsPeriods, true))
        return;
    const Ref<PeriodMgr> periods = PeriodMgr::singleton();
    periods->onTimerStartEnvent.Add<&SystemOpenTimeMgr::OnPeriodStart>(this);
    periods->onTimerEndEnvent.Add<&SystemOpenTimeMgr::OnPeriodEnd>(this);
}

void SystemOpenTimeMgr::OnPeriodStart(int period_id, bool, int count) {
    // The step goes first, because TryStartSystem turns away a rotation system until TimerStart
    // has set its dispark_start.
    if (period_id == Values::Get().WeekRoundPeriodID)
        TimerStart(count);
    for (const int system : MenusTable::singleton()->GetSystemsByPeriod(period_id))
        TryStartSystem(*config->GetOrCreateSystemTimeInfo(system));
}

void SystemOpenTimeMgr::OnPeriodEnd(int period_id) {
    if (period_id == Values::Get().WeekRoundPeriodID)
        TimerEnd();
    // A system that TimerEnd has just ended raises no second event here, as its startTimer is
    // already false.
    for (const int system : MenusTable::singleton()->GetSystemsByPeriod(period_id))
        TryEndSystem(*config->GetOrCreateSystemTimeInfo(system));
}

void SystemOpenTimeMgr::TimerStart(int count) {
    const TimeInfo now = TimeMgr::singleton()->curTime();
    // A repeated start must not advance the step again while one runs.
    if (stepRuns || systemOpenTime() > now.Now)
        return;

    const Ref<dispark_Table> steps = dispark_Table::singleton();
    if (config->dispark_id < steps->MinID()) { // the rotation has never run
        const Ref<TimerBase> timer = RotationTimer();
        // The runs begun since the zone opened replace the count passed in. With ids 1 to 4, an
        // opening in the 3rd run and now in the 8th, the count is 5, which leads from step 1 once
        // round to step 2.
        count = timer->CalculateTotalStartTimes(now) - timer->CalculateTotalStartTimes(TimeInfo(systemOpenTime()));
        config->dispark_id = steps->MinID();
    }
    CalcualteDisParkID(count);

    stepRuns = true;
    const bool isReStart = std::exchange(config->hasStart, true);
    for (const int system : steps->GetSystemsByWeek(config->dispark_id)) {
        const Ref<SystemTimeInfo> info = config->GetOrCreateSystemTimeInfo(system);
        // Only the change from false to true counts as an opening, so a state that arrives with
        // the flag set keeps its openCount. Both must be up to date before TryStartSystem, which
        // tests the flag and sends the count.
        if (!std::exchange(info->dispark_start, true))
            ++info->openCount;
        TryStartSystem(*info);
    }
    onTimeStart.Raise(config, isReStart);
}

// openCount keeps growing while dispark_id goes round: with ids 1 to 4, a count of 2 from step 3
// leads to step 1 and adds 2 to openCount.
void SystemOpenTimeMgr::CalcualteDisParkID(int count) {
    const Ref<dispark_Table> steps = dispark_Table::singleton();
    config->openCount += count;
    config->dispark_id = StepAfter(config->dispark_id, count, steps->MinID(), steps->MaxID());
}

void SystemOpenTimeMgr::TimerEnd() {
    if (!std::exchange(stepRuns, false))
        return;
    config->hasStart = false;
    // This ends the windows that a system's own period has started too.
    for (const Ref<SystemTimeInfo>& info : config->opendSystems.Values()) {
        // The catch sits inside the loop so that one failing listener does not keep the remaining
        // systems from ending.
        try {
            info->dispark_start = false;
            TryEndSystem(*info);
        } catch (const std::exception& error) {
            MyLog::LogError("SystemPeriodMgr.onSystemEnd({0}) error:{1}", info, error);
        }
    }
    onTimeEnd.Raise();
}

// A rotation system needs its step, and a system with a period of its own needs that timer
// running. TimerStart and OnPeriodStart both lead here, so whichever comes later can open a system
// that needs both.
void SystemOpenTimeMgr::TryStartSystem(SystemTimeInfo& info) {
    if (dispark_Table::singleton()->hasSystem(info.sys_id) && !info.dispark_start)
        return;
    try {
        if (!MenusTable::singleton()->SystemTimerRunning(info.sys_id))
            return;
        // A system already started is announced again, marked as a restart, rather than passed
        // over.
        const bool isReStart = std::exchange(info.startTimer, true);
        MyLog::LogDebug("global SystemTimeStart(system_id:{0} , openCount:{1},isReOpen:{2})", info.sys_id,
                        info.openCount, isReStart);
        onSystemTimeStart.Raise(info.sys_id, info.openCount, isReStart);
    } catch (const std::exception& error) {
        MyLog::LogError("SystemPeriodMgr.onSystemStart({0}) error:{1}", info.sys_id, error);
    }
}

void SystemOpenTimeMgr::TryEndSystem(SystemTimeInfo& info) {
    // Cleared before the event goes out, so an end reached again from a listener does nothing.
    if (!std::exchange(info.startTimer, false))
        return;
    MyLog::LogDebug("global SystemTimeEnd(system_id:{0} , openCount:{1})", info.sys_id, info.openCount);
    onSystemTimeEnd.Raise(info.sys_id);
}

WeekRoundTimeData SystemOpenTimeMgr::GetWindow(int menuID, bool started) const {
    const TimeInfo now = TimeMgr::singleton()->curTime();
    const Ref<dispark_Table> steps = dispark_Table::singleton();
    const Ref<TimerBase> own = MenusTable::singleton()->FindSystemTimer(menuID);
    const Ref<TimerBase> rotation = RotationTimer();

    OncePeriodTime window;
    // Without the state there is no step to count from, so a rotation system that has not started
    // falls back on its own timer.
    if (!steps->hasSystem(menuID) || (!started && !config)) {
        window = PlainWindow(own, now);
    } else if (started || !rotation) {
        window = CommonWindow({own, rotation}, now);
    } else {
        // The search skips to the run of the system's next step. With ids 1 to 4, step 3 now and a
        // system that opens in step 1, that is 2 steps ahead.
        const int stepsAhead = steps->GetNexOpenWeekStemp(config->dispark_id, menuID);
        window = CommonWindow({own, rotation}, rotation->CalculateBeginTime(rotation->startTime(), stepsAhead));
    }
    return {menuID, window.start, window.end};
}

} // namespace game::system_open
