#include "standin/server/Calendar.h"

#include "framework/time/TimeInfo.h"
#include "records/player/PlayerAsyncData.h"
#include "standin/server/GameServer.h"

#include <algorithm>
#include <string>

namespace game::standin {

template <class Each>
bool PeriodSchedule::ReadChain(GameServer& server, int periodId, Each each) {
    const SampleTable& periods = server.Table("period");
    for (int asked = 0, rows = periods.Count(); asked < rows; ++asked) {
        if (!periods.HasRow(periodId))
            return false;
        const auto field = [&](const char* column) { return periods.Int(periodId, column); };
        Row row;
        row.y = field("y");
        row.m = field("m");
        row.d = field("d");
        row.h = field("h");
        row.mn = field("mn");
        row.s = field("s");
        row.keep = field("keepTime");
        const std::string& type = periods.Text(periodId, "type");
        if (type == "Date") {
            row.kind = Kind::Date;
            try {
                row.date = t_loop_time_point(row.y, row.m, row.d, row.h, row.mn, row.s);
            } catch (const Error&) {
                // Left to each ask, which throws as the row does.
            }
        } else if (type == "Week") {
            row.kind = Kind::Week;
            row.week = t_week_point{static_cast<DayOfWeek>(row.d), row.h, row.mn, row.s};
        } else if (type == "OpenServer") {
            row.kind = Kind::OpenServer;
        }
        if (!each(row))
            return false;
        periodId = field("depend_id");
        if (periodId < 0)
            return true;
    }
    return false;
}

std::optional<PeriodSchedule> PeriodSchedule::Of(GameServer& server, int periodId) {
    if (!server.Table("period").HasRow(periodId))
        return std::nullopt;
    PeriodSchedule schedule(server);
    schedule.closed = !ReadChain(server, periodId, [&](Row row) {
        if (row.kind == Kind::Week)
            row.firstWeek = row.week.CalculateBeginTime(TimeInfo(), row.keep).totalSecondL;
        schedule.chain.Add(row);
        return true;
    });
    return schedule;
}

t_loop_time_point PeriodSchedule::DateOf(const Row& row) {
    return row.date ? *row.date : t_loop_time_point(row.y, row.m, row.d, row.h, row.mn, row.s);
}

std::optional<TimeInfo> PeriodSchedule::RowBegan(GameServer& server, const Row& row, const TimeInfo& at) {
    TimeInfo begin;
    switch (row.kind) {
    case Kind::Date:
        begin = DateOf(row).CalculateBeginTime(row.keep, at);
        break;
    case Kind::Week:
        begin = row.week.CalculateBeginTime(at, row.keep);
        break;
    case Kind::OpenServer:
        begin = TimeInfo(server.player->ServerOpenTime.date()
                             .AddDays(std::max(row.d, 0))
                             .AddHours(std::max(row.h, 0))
                             .AddMinutes(std::max(row.mn, 0))
                             .AddSeconds(std::max(row.s, 0)));
        break;
    case Kind::Other:
        return std::nullopt;
    }
    if (begin.totalSecondL <= at.totalSecondL && (row.keep < 0 || at.totalSecondL < begin.totalSecondL + row.keep))
        return begin;
    return std::nullopt;
}

std::optional<DateTime> PeriodSchedule::Began(DateTime now) const {
    if (closed)
        return std::nullopt;
    const TimeInfo at(now);
    std::optional<TimeInfo> latest;
    for (const Row& row : chain) {
        const std::optional<TimeInfo> began = RowBegan(*server, row, at);
        if (!began)
            return std::nullopt;
        if (!latest || began->totalSecondL > latest->totalSecondL)
            latest = began;
    }
    return latest->Now;
}

int PeriodSchedule::Runs(DateTime at) const {
    if (chain.IsEmpty())
        return 0;
    const Row& row = chain[0];
    if (row.kind == Kind::Week)
        return row.week.CalculateCycleCountUsePointTime(row.keep, row.firstWeek, TimeInfo(at));
    if (row.kind == Kind::Date)
        return DateOf(row).CalculateCycleCountUsePointTime(TimeInfo(at));
    return IsOpen(at) ? 1 : 0;
}

bool IsPeriodOpen(GameServer& server, int periodId, DateTime now) {
    return PeriodBegan(server, periodId, now).has_value();
}

std::optional<DateTime> PeriodBegan(GameServer& server, int periodId, DateTime now) {
    // Asked only at the fetch of a period target's reward, before its period has been seen open: read as it goes,
    // without keeping the chain.
    const TimeInfo at(now);
    std::optional<TimeInfo> latest;
    const bool open = PeriodSchedule::ReadChain(server, periodId, [&](const PeriodSchedule::Row& row) {
        const std::optional<TimeInfo> began = PeriodSchedule::RowBegan(server, row, at);
        if (began && (!latest || began->totalSecondL > latest->totalSecondL))
            latest = began;
        return began.has_value();
    });
    return open ? std::optional(latest->Now) : std::nullopt;
}

PeriodTurns::Turn PeriodTurns::Follow(const std::optional<PeriodSchedule>& period, DateTime now) {
    // What a clock set back comes to again has been told.
    if (reached && now <= *reached)
        return {};
    const bool first = !reached;
    reached = now;
    const std::optional<DateTime> run = period ? period->Began(now) : std::nullopt;
    if (first || run == began) {
        began = run;
        return {};
    }
    const Turn turn{.ended = began.has_value(), .started = run.has_value()};
    began = run;
    return turn;
}

} // namespace game::standin
