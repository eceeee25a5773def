#pragma once

// The kinds of calendar timer. TimerMgr makes them.

#include "framework/calendar/TimePoints.h"
#include "framework/calendar/TimerBase.h"

namespace game {

/// A countdown: one period from a given time, after which it has itself destroyed. With a negative `keep` it never
/// ends.
class Calculagraph : public TimerBase {
public:
    Calculagraph(TimerMgr* manager, int id, const TimeInfo& begin, const TimeInfo& cur, int64_t keep, int64_t interval);

    TimeInfo CalculateBeginTime(const TimeInfo& cur, int offsetStartTimes = 0) const override { return startTime(); }
    int CalculateTotalStartTimes(const TimeInfo& cur) const override;

private:
    bool CanStart(const TimeInfo& cur) const override;
    bool CanStop(const TimeInfo& cur) const override;
    void StartImp(const TimeInfo& cur) override;
    void StopImp(const TimeInfo& cur) override;

    const bool m_IsLimitTime;
};

/// What the timers that come round again share.
class RepeatingTimer : public TimerBase {
public:
    void MoveTo(const TimeInfo& cur) override;

protected:
    using TimerBase::TimerBase;

private:
    bool CanStop(const TimeInfo& cur) const override;
    void StartImp(const TimeInfo& cur) override;
    void StopImp(const TimeInfo& cur) override;
};

/// Repeats by a date pattern.
class LoopPeriodTimer final : public RepeatingTimer {
public:
    LoopPeriodTimer(TimerMgr* manager, int id, const t_loop_time_point& point, const TimeInfo& cur, int64_t keep,
                    int64_t interval);

    TimeInfo CalculateBeginTime(const TimeInfo& cur, int offsetStartTimes = 0) const override;
    int CalculateTotalStartTimes(const TimeInfo& cur) const override;

private:
    const t_loop_time_point m_StartPointDesc;
};

class LoopPeriodWeekTimer final : public RepeatingTimer {
public:
    LoopPeriodWeekTimer(TimerMgr* manager, int id, const t_week_point& point, const TimeInfo& cur, int64_t keep,
                        int64_t interval);

    TimeInfo CalculateBeginTime(const TimeInfo& cur, int offsetStartTimes = 0) const override;
    int CalculateTotalStartTimes(const TimeInfo& cur) const override;

private:
    const t_week_point m_StartPointDesc;
    /// The first period as seen from the epoch, from which periods are counted.
    const TimeInfo org_start;
};

} // namespace game
