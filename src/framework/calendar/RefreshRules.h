#pragma once

// The rules that say when game data is reset.

#include "base/Ref.h"
#include "framework/time/TimeInfo.h"

namespace game {

class ITimeItem {
public:
    virtual ~ITimeItem() = default;
    /// The number of refresh points after `tLast` and up to `tNow`; negative when `tNow` is the earlier one.
    virtual int64_t GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const = 0;
};

/// Every month on that day, or on the last day of a month that lacks it.
class DayItem : public Object, public ITimeItem {
public:
    DayItem(int day, int hour, int minute, int second);
    int64_t GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const override;

    const DateTime mStartTime;

private:
    int64_t CycleOf(DateTime t) const;
};

/// Every year on that date, which must exist in a common year.
class MonthItem : public Object, public ITimeItem {
public:
    MonthItem(int month, int day, int hour, int minute, int second);
    int64_t GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const override;

    const DateTime mStartTime;

private:
    int64_t CycleOf(DateTime t) const;
};

/// Every `m_LoopTime` seconds from a start.
class CycleItem : public Object, public ITimeItem {
public:
    CycleItem(int year, int month, int day, int hour, int minute, int second, int64_t loop_time);
    int64_t GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const override;

    const DateTime m_TStartTime;
    /// The start, in seconds since the epoch.
    const int64_t m_BeginTime;
    const int64_t m_LoopTime;
};

} // namespace game
