#include "framework/calendar/RefreshRules.h"

#include "framework/log/MyLog.h"

namespace game {

DayItem::DayItem(int day, int hour, int minute, int second)
    : startTime(TimeInfo::Epoch.year(), 1, day, hour, minute, second) {}

int64_t DayItem::GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const {
    return CycleOf(tNow.Now) - CycleOf(tLast.Now);
}

int64_t DayItem::CycleOf(DateTime t) const {
    const int months = (t.year() - startTime.year()) * 12 + t.month() - 1;
    return months + (t >= startTime.AddMonths(months));
}

MonthItem::MonthItem(int month, int day, int hour, int minute, int second)
    : startTime(TimeInfo::Epoch.year(), month, day, hour, minute, second) {}

int64_t MonthItem::GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const {
    return CycleOf(tNow.Now) - CycleOf(tLast.Now);
}

int64_t MonthItem::CycleOf(DateTime t) const {
    const int years = t.year() - startTime.year();
    return years + (t >= startTime.AddYears(years));
}

CycleItem::CycleItem(int year, int month, int day, int hour, int minute, int second, int64_t loopTime)
    : startTime(year, month, day, hour, minute, second), beginTime(TimeInfo(startTime).totalSecondL),
      loopTime(loopTime) {
    if (startTime < TimeInfo::Epoch)
        MyLog::LogError("Refresh Data Error id {0}! min DateTime is {1} , loop_time:{2} ", startTime, TimeInfo::Epoch,
                        loopTime);
}

int64_t CycleItem::GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const {
    if (loopTime == 0) {
        MyLog::LogError("Error:_tcycle==0");
        return 0;
    }
    return (tNow.totalSecondL - beginTime) / loopTime - (tLast.totalSecondL - beginTime) / loopTime;
}

} // namespace game
