#include "standin/server/Calendar.h"

#include "base/Format.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "records/player/PlayerAsyncData.h"
#include "standin/server/GameServer.h"

#include <algorithm>
#include <string>

namespace game::standin {

namespace {

/// The point of a date row in the cycle `offset` cycles from that of `at`, its day clamped to that cycle's own month:
/// a yearly 29th of February falls on the 29th in a leap year, where the pattern's own step from a point that it has
/// clamped, as from the 28th of a year without a 29th, takes the 28th.
DateTime PointOfCycle(const t_loop_time_point& date, DateTime at, int offset) {
    if (date.iFirstType == eTimeType::eMonth)
        return date.MackPointTimeUseTM(DateTime(at.year() + offset, 1, 1));
    return date.make_priod_time(at, offset);
}

/// The begin of the run of a date row that holds `at`, kept for `keep` seconds, or else the point of its cycle. Before
/// this year's point, a yearly row's run is the one begun at last year's own point: a run begun on a leap year's 29th
/// of February stays dated from it past the New Year, as the client's timer that started it keeps it until its keep is
/// over. The pattern's step back from this year's clamped 28th would date it from the leap year's 28th once the New
/// Year came, and end it a day early.
TimeInfo DateBegan(const t_loop_time_point& date, int64_t keep, const TimeInfo& at) {
    if (date.iFirstType != eTimeType::eMonth)
        return date.CalculateBeginTime(keep, at);
    const TimeInfo point(PointOfCycle(date, at.Now, 0));
    if (at.totalSecondL >= point.totalSecondL)
        return point;
    const TimeInfo before(PointOfCycle(date, at.Now, -1));
    return at.totalSecondL < before.totalSecondL + keep ? before : point;
}

} // namespace

template <class Each>
bool PeriodSchedule::ReadChain(GameServer& server, int periodId, Each each) {
    const SampleTable& periods = server.Table("period");
    for (int asked = 0, rows = periods.Count(); asked < rows; ++asked) {
        // A row that depends on one that the table lacks runs without it, as the client's timer does.
        if (!periods.HasRow(periodId))
            return asked > 0;
        const auto field = [&](const char* column) { return periods.Int(periodId, column); };
        Row row;
        row.id = periodId;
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
                // Left to RowFault, which tells why, as the client does.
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
    const DateTime now = Clock::Current().LocalNow();
    PeriodSchedule schedule(server);
    // A row that names no time is left out, as the client's table leaves it without a timer; a row that depends on it
    // runs without it, as one that depends on a row that the table lacks.
    bool cut = false;
    const bool read = ReadChain(server, periodId, [&](Row row) {
        if (RowFault(server, row, now)) {
            cut = !schedule.chain.IsEmpty();
            return false;
        }
        if (row.kind == Kind::Week)
            row.firstWeek = row.week.CalculateBeginTime(TimeInfo(), row.keep).totalSecondL;
        schedule.chain.Add(row);
        return true;
    });
    schedule.closed = !read && !cut;
    if (schedule.chain.IsEmpty())
        return std::nullopt;
    return schedule;
}

std::optional<std::string> PeriodSchedule::Fault(GameServer& server, int periodId, DateTime at) {
    std::optional<std::string> fault;
    ReadChain(server, periodId, [&](const Row& row) {
        fault = RowFault(server, row, at);
        return false;
    });
    return fault;
}

std::optional<std::string> PeriodSchedule::RowFault(GameServer& server, const Row& row, DateTime at) {
    if (row.kind == Kind::OpenServer) {
        // Its start counts from the day the server opened, and so many days on may leave the calendar.
        try {
            OpenServerBegin(server, row);
            return std::nullopt;
        } catch (const Error& error) {
            return Format("Period table:id:{0},{1}", row.id, error);
        }
    }
    if (row.kind != Kind::Date)
        return std::nullopt;
    // The client's timer asks the pattern for the points around the time, and a date that no calendar has, or a
    // pattern that gives no field, throws there. Days past a month's end are clamped, so one time tells for all.
    try {
        const t_loop_time_point date = DateOf(row);
        date.make_priod_time(at, -1);
        date.make_priod_time(at, 0);
        date.make_priod_time(at, 1);
        return std::nullopt;
    } catch (const Error& error) {
        return Format("Period table:id:{0},{1}", row.id, error);
    }
}

t_loop_time_point PeriodSchedule::DateOf(const Row& row) {
    return row.date ? *row.date : t_loop_time_point(row.y, row.m, row.d, row.h, row.mn, row.s);
}

std::optional<TimeInfo> PeriodSchedule::RowBegan(GameServer& server, const Row& row, const TimeInfo& at) {
    TimeInfo begin;
    switch (row.kind) {
    case Kind::Date:
        begin = DateBegan(DateOf(row), row.keep, at);
        break;
    case Kind::Week:
        begin = row.week.CalculateBeginTime(at, row.keep);
        break;
    case Kind::OpenServer:
        begin = TimeInfo::FromSecond(OpenServerBegin(server, row));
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

int64_t PeriodSchedule::OpenServerBegin(GameServer& server, const Row& row) {
    return TimeInfo(server.player->ServerOpenTime.date()
                        .AddDays(std::max(row.d, 0))
                        .AddHours(std::max(row.h, 0))
                        .AddMinutes(std::max(row.mn, 0))
                        .AddSeconds(std::max(row.s, 0)))
        .totalSecondL;
}

namespace {

constexpr int64_t SecondsPerWeek = 7 * 24 * 3600;

/// The point of a weekday row in the Sunday-based week of `at`, in whole seconds.
int64_t WeekPoint(const t_week_point& week, const TimeInfo& at) {
    const TimeSpan ahead(static_cast<int>(week.dayofweek) - static_cast<int>(at.Now.dayOfWeek()),
                         week.hour - at.Now.hour(), week.min - at.Now.minute(), week.second - at.Now.second());
    return at.totalSecondL + ahead.ticks() / TimeSpan::TicksPerSecond;
}

/// When the cycle after that of `at` begins, for a pattern whose first given field is `first`; none for a pattern of
/// one date.
std::optional<DateTime> NextCycle(eTimeType first, DateTime at) {
    switch (first) {
    case eTimeType::eMonth:
        return DateTime(at.year() + 1, 1, 1);
    case eTimeType::eDay:
        return DateTime(at.year(), at.month(), 1).AddMonths(1);
    case eTimeType::eHour:
        return at.date().AddDays(1);
    case eTimeType::eMin:
        return at.date().AddHours(at.hour() + 1);
    case eTimeType::eSecond:
        return at.date().AddHours(at.hour()).AddMinutes(at.minute() + 1);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<int64_t> PeriodSchedule::RowLast(GameServer& server, const Row& row, const TimeInfo& at) {
    switch (row.kind) {
    case Kind::Date: {
        const t_loop_time_point date = DateOf(row);
        const int64_t point = TimeInfo(date.make_priod_time(at.Now, 0)).totalSecondL;
        if (point <= at.totalSecondL)
            return point;
        if (date.iFirstType == eTimeType::eYear)
            return std::nullopt;
        return TimeInfo(PointOfCycle(date, at.Now, -1)).totalSecondL;
    }
    case Kind::Week: {
        const int64_t point = WeekPoint(row.week, at);
        return point <= at.totalSecondL ? point : point - SecondsPerWeek;
    }
    case Kind::OpenServer: {
        const int64_t begin = OpenServerBegin(server, row);
        return begin <= at.totalSecondL ? std::optional(begin) : std::nullopt;
    }
    case Kind::Other:
        break;
    }
    return std::nullopt;
}

std::optional<int64_t> PeriodSchedule::RowNext(GameServer& server, const Row& row, const TimeInfo& at) {
    switch (row.kind) {
    case Kind::Date: {
        const t_loop_time_point date = DateOf(row);
        const int64_t point = TimeInfo(date.make_priod_time(at.Now, 0)).totalSecondL;
        if (point > at.totalSecondL)
            return point;
        if (date.iFirstType == eTimeType::eYear)
            return std::nullopt;
        return TimeInfo(PointOfCycle(date, at.Now, 1)).totalSecondL;
    }
    case Kind::Week: {
        const int64_t point = WeekPoint(row.week, at);
        return point > at.totalSecondL ? point : point + SecondsPerWeek;
    }
    case Kind::OpenServer: {
        const int64_t begin = OpenServerBegin(server, row);
        return begin > at.totalSecondL ? std::optional(begin) : std::nullopt;
    }
    case Kind::Other:
        break;
    }
    return std::nullopt;
}

std::optional<int64_t> PeriodSchedule::RowChange(GameServer& server, const Row& row, const TimeInfo& at) {
    // A run opens at a point and stays open for its keep from the latest point; a date row kept for ever closes at the
    // end of its point's cycle, where its point becomes the next cycle's.
    std::optional<int64_t> change = RowNext(server, row, at);
    const auto earlier = [&](int64_t second) {
        if (second > at.totalSecondL && (!change || second < *change))
            change = second;
    };
    if (const std::optional<int64_t> last = RowLast(server, row, at)) {
        if (row.keep >= 0)
            earlier(*last + row.keep);
        else if (row.kind == Kind::Date)
            if (const std::optional<DateTime> cycle = NextCycle(DateOf(row).iFirstType, at.Now))
                earlier(TimeInfo(*cycle).totalSecondL);
    }
    return change;
}

std::optional<DateTime> PeriodSchedule::LastBegun(DateTime at) const {
    if (chain.IsEmpty())
        return std::nullopt;
    const std::optional<int64_t> last = RowLast(*server, chain[0], TimeInfo(at));
    return last ? std::optional(TimeInfo::FromSecond(*last).Now) : std::nullopt;
}

std::optional<DateTime> PeriodSchedule::NextBegins(DateTime at) const {
    if (chain.IsEmpty())
        return std::nullopt;
    const std::optional<int64_t> next = RowNext(*server, chain[0], TimeInfo(at));
    return next ? std::optional(TimeInfo::FromSecond(*next).Now) : std::nullopt;
}

int64_t PeriodSchedule::RowBegunCount(GameServer& server, const Row& row, DateTime at) {
    switch (row.kind) {
    case Kind::Date: {
        // The cycles of the pattern's first given field, numbered on from one to the next without falling at a month's
        // or a year's end, and whether this cycle's point has come.
        const t_loop_time_point date = DateOf(row);
        const int64_t days = at.ticks() / TimeSpan::TicksPerDay;
        int64_t cycle = 0;
        switch (date.iFirstType) {
        case eTimeType::eMonth:
            cycle = at.year();
            break;
        case eTimeType::eDay:
            cycle = int64_t{at.year()} * 12 + at.month() - 1;
            break;
        case eTimeType::eHour:
            cycle = days;
            break;
        case eTimeType::eMin:
            cycle = days * 24 + at.hour();
            break;
        case eTimeType::eSecond:
            cycle = (days * 24 + at.hour()) * 60 + at.minute();
            break;
        default: // one date
            break;
        }
        return cycle + (TimeInfo(at).totalSecondL >= TimeInfo(date.MackPointTimeUseTM(at)).totalSecondL ? 1 : 0);
    }
    case Kind::Week: {
        // Its points are whole weeks apart, from the first.
        const std::optional<int64_t> last = RowLast(server, row, TimeInfo(at));
        return last ? (*last - row.firstWeek) / SecondsPerWeek : 0;
    }
    case Kind::OpenServer:
        return TimeInfo(at).totalSecondL >= OpenServerBegin(server, row) ? 1 : 0;
    case Kind::Other:
        break;
    }
    return 0;
}

int64_t PeriodSchedule::BeginsBetween(DateTime from, DateTime to) const {
    if (chain.IsEmpty() || to <= from)
        return 0;
    return std::max<int64_t>(RowBegunCount(*server, chain[0], to) - RowBegunCount(*server, chain[0], from), 0);
}

std::optional<DateTime> PeriodSchedule::NextChange(DateTime at) const {
    if (closed)
        return std::nullopt;
    const TimeInfo time(at);
    std::optional<int64_t> change;
    for (const Row& row : chain)
        if (const std::optional<int64_t> second = RowChange(*server, row, time);
            second && (!change || *second < *change))
            change = second;
    return change ? std::optional(TimeInfo::FromSecond(*change).Now) : std::nullopt;
}

bool IsPeriodOpen(GameServer& server, int periodId, DateTime now) {
    return PeriodBegan(server, periodId, now).has_value();
}

std::optional<DateTime> PeriodBegan(GameServer& server, int periodId, DateTime now) {
    // Asked only at the fetch of a period target's reward, before its period has been seen open: read as it goes,
    // without keeping the chain.
    const TimeInfo at(now);
    std::optional<TimeInfo> latest;
    bool cut = false;
    const bool read = PeriodSchedule::ReadChain(server, periodId, [&](const PeriodSchedule::Row& row) {
        // A row that names no time is as one that the table lacks: the row that depends on it runs without it.
        if (PeriodSchedule::RowFault(server, row, now)) {
            cut = latest.has_value();
            return false;
        }
        const std::optional<TimeInfo> began = PeriodSchedule::RowBegan(server, row, at);
        if (began && (!latest || began->totalSecondL > latest->totalSecondL))
            latest = began;
        return began.has_value();
    });
    const bool open = read || cut;
    return open ? std::optional(latest->Now) : std::nullopt;
}

PeriodTurns::Turn PeriodTurns::Follow(const std::optional<PeriodSchedule>& period, DateTime now) {
    // What a clock set back comes to again has been told.
    if (reached && now <= *reached)
        return {};
    const bool first = !reached;
    // Until the period's next change, it answers as it did.
    if (!first && (!dueAt || now < *dueAt)) {
        reached = now;
        return {};
    }
    reached = now;
    const std::optional<DateTime> run = period ? period->Began(now) : std::nullopt;
    dueAt = period ? period->NextChange(now) : std::nullopt;
    if (first || run == began) {
        began = run;
        return {};
    }
    const Turn turn{.ended = began.has_value(), .started = run.has_value()};
    began = run;
    return turn;
}

} // namespace game::standin
