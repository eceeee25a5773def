/*
 * Counts the refresh points between two times by giving each time a cycle number and subtracting.
 * A rule's number rises by one at each of its points, so the difference is the count and its sign
 * follows the order of the times.
 */
#include "framework/calendar/RefreshRules.h"

#include "framework/log/MyLog.h"

namespace game {

// January has 31 days, so any day of a month can be stored here; shorter months are dealt with in
// CycleOf.
DayItem::DayItem(int day, int hour, int minute, int second)
    : mStartTime(TimeInfo::Epoch.year(), 1, day, hour, minute, second) {}

int64_t DayItem::GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const {
    return CycleOf(tNow.Now) - CycleOf(tLast.Now);
}

int64_t DayItem::CycleOf(DateTime t) const {
    // With day 31 at 05:00, 30 April of the first year is 3 months on and its point is 30 April
    // 05:00: the cycle is 3 at 04:00 and 4 at 06:00. Adding to the original start keeps a short
    // month from shortening later ones.
    const int months = (t.year() - mStartTime.year()) * 12 + t.month() - 1;
    return months + (t >= mStartTime.AddMonths(months));
}

MonthItem::MonthItem(int month, int day, int hour, int minute, int second)
    : mStartTime(TimeInfo::Epoch.year(), month, day, hour, minute, second) {}

int64_t MonthItem::GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const {
    return CycleOf(tNow.Now) - CycleOf(tLast.Now);
}

int64_t MonthItem::CycleOf(DateTime t) const {
    const int years = t.year() - mStartTime.year();
    return years + (t >= mStartTime.AddYears(years));
}

CycleItem::CycleItem(int year, int month, int day, int hour, int minute, int second, int64_t loop_time)
    : m_TStartTime(year, month, day, hour, minute, second), m_BeginTime(TimeInfo(m_TStartTime).totalSecondL),
      m_LoopTime(loop_time) {
    if (m_TStartTime < TimeInfo::Epoch)
        MyLog::LogError("Refresh Data Error id {0}! min DateTime is {1} , loop_time:{2} ", m_TStartTime,
                        TimeInfo::Epoch, m_LoopTime);
}

int64_t CycleItem::GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const {
    if (m_LoopTime == 0) {
        MyLog::LogError("Error:_tcycle==0");
        return 0;
    }
    // Each time is divided on its own: with a loop of 100, going from second 190 to 210 after the
    // start gives 2 - 1 = 1, though only 20 seconds passed.
    return (tNow.totalSecondL - m_BeginTime) / m_LoopTime - (tLast.totalSecondL - m_BeginTime) / m_LoopTime;
}

} // namespace game
