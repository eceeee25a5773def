/*
 * Turns rows that describe time windows into timers and registers them by row id with ResTimerMgr.
 * Date and Week rows get theirs in InitOnMainThread, while OpenServer rows wait for InitPeriod,
 * since their start is counted from the server's opening time. Both passes end in SetDepend, which
 * finds the registered timers by id and ties a timer to the one it depends on. A refused row has
 * no timer, so later steps skip it.
 */
#include "tables/rows/calendar/PeriodTable.h"

#include "framework/calendar/ResTimerMgr.h"
#include "framework/calendar/TimerMgr.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "tables/binding/Columns.h"

#include <limits>

namespace game {
namespace {

Ref<TimerBase> CreateTimer(const Period_TableItem& row, DateTime serverOpenTime) {
    const Ref<TimerMgr> timers = TimerMgr::singleton();
    switch (row.type) {
    case ePeriodLoopType::Date:
        return timers->CreatePeriodTimer({row.y, row.m, row.d, row.h, row.mn, row.s}, row._KeepTime,
                                         row._LoopEventInterval);
    case ePeriodLoopType::Week:
        return timers->CreatePeriodWeekTimer({static_cast<DayOfWeek>(row.d), row.h, row.mn, row.s}, row._KeepTime,
                                             row._LoopEventInterval);
    case ePeriodLoopType::OpenServer:
        // Counts from midnight of the opening day, with negative parts taken as 0. For a server
        // opened at 15:30, a row with d 2 and h 5 starts at 05:00 two days later, not at 20:30.
        const DateTime start = serverOpenTime.date()
                                   .AddDays(std::max(row.d, 0))
                                   .AddHours(std::max(row.h, 0))
                                   .AddMinutes(std::max(row.mn, 0))
                                   .AddSeconds(std::max(row.s, 0));
        // A negative length lasts practically for ever: the largest int is about 68 years in
        // seconds.
        const int keep = row._KeepTime < 0 ? std::numeric_limits<int>::max() : row._KeepTime;
        return timers->CreateCalculagraph(TimeBaseMgr::makeTimeInfo(start), keep, row._LoopEventInterval);
    }
    return nullptr;
}

/// Null when the row is refused.
Ref<TimerBase> RegisterTimer(const Period_TableItem& row, DateTime serverOpenTime = {}) {
    Ref<TimerBase> timer;
    try {
        timer = CreateTimer(row, serverOpenTime);
        if (timer)
            ResTimerMgr::singleton()->Add(row.id, timer);
        return timer;
    } catch (const Error& error) {
        MyLog::LogError("Period table:id:{0},{1}", row.id, error);
        // The timer is declared outside the try so that one already made can be destroyed when
        // registering it throws.
        TimerMgr::singleton()->DistroyTimer(timer);
        return nullptr;
    }
}

} // namespace

void Period_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(depend_id, "depend_id");
    c.FieldTitle(type, "type");
    c.FieldTitle(y, "y");
    c.FieldTitle(m, "m");
    c.FieldTitle(d, "d");
    c.FieldTitle(h, "h");
    c.FieldTitle(mn, "mn");
    c.FieldTitle(s, "s");
    c.FieldTitle(_LoopEventInterval, "Interval");
    c.FieldTitle(_KeepTime, "keepTime");
}

void PeriodTable::InitOnMainThread() {
    for (const auto& row : items())
        if (row->type != ePeriodLoopType::OpenServer)
            RegisterTimer(*row);
    SetDepend();
}

void PeriodTable::InitPeriod(DateTime serverOpenTime) {
    // The exchange empties the map before the new timers go in, so repeated calls do not pile up
    // old ones.
    for (const auto& [id, timer] : std::exchange(createdTimers, {})) {
        ResTimerMgr::singleton()->Remove(id);
        TimerMgr::singleton()->DistroyTimer(timer);
    }
    for (const auto& row : items())
        if (row->type == ePeriodLoopType::OpenServer)
            if (const Ref<TimerBase> timer = RegisterTimer(*row, serverOpenTime))
                createdTimers.Add(row->id, timer);
    // Covers the calendar rows too, since they may depend on the timers just replaced.
    SetDepend();
}

void PeriodTable::SetDepend() {
    const Ref<ResTimerMgr> timers = ResTimerMgr::singleton();
    for (const auto& row : items()) {
        const Ref<TimerBase> timer = timers->FindTimerByResID(row->id);
        // Only a negative depend_id means none; 0 is looked up like any other id.
        if (row->depend_id < 0 || !timer)
            continue;
        if (const Ref<TimerBase> other = timers->FindTimerByResID(row->depend_id))
            timer->SetDependTimer(other);
        else
            MyLog::LogError("Period table:id:{0},not find depend id :{1}", row->id, row->depend_id);
    }
}

} // namespace game
