#pragma once

// The stand-in's calendar: whether a row of the period table runs and since when, for the features that open and close
// with one.

#include "base/DateTime.h"
#include "base/List.h"
#include "framework/calendar/TimePoints.h"

#include <optional>
#include <string>

namespace game::standin {

class GameServer;

/// A row of the period table with the rows that it depends on, read once, for an answer that asks at every poll; the
/// table set again takes a new one. A row is open at a time: a date, a weekday or a time after the server opened, kept
/// for its seconds (for ever when negative). A chain of dependencies ends at the first row that depends on none, or at
/// one that depends on a row the table lacks, which runs without it as the client's timer does; one longer than the
/// table, which must come back to a row already asked, is never open. A row that names no time (see Fault) counts as
/// one that the table lacks.
class PeriodSchedule {
public:
    /// None for a row that the table lacks or that names no time.
    static std::optional<PeriodSchedule> Of(GameServer& server, int periodId);

    /// When the run that holds `now` began, while the row and the rows it depends on are all open: the latest begin.
    std::optional<DateTime> Began(DateTime now) const;
    bool IsOpen(DateTime now) const { return Began(now).has_value(); }
    /// The latest time at or before `at` at which a run of the row itself began, open or over, whatever the rows that
    /// it depends on do: a measure of its turns that only grows with the time, across a month's or a year's end alike.
    /// None before its first run.
    std::optional<DateTime> LastBegun(DateTime at) const;
    /// The first time after `at` at which a run of the row itself begins; none where none begins any more.
    std::optional<DateTime> NextBegins(DateTime at) const;
    /// How many runs of the row itself begin after `from` and by `to`, as NextBegins would walk them from one to the
    /// next, across a month's or a year's end alike; worked out at once, so that a row that begins every second costs
    /// over years what one that begins weekly does. 0 where `to` is not after `from`.
    int64_t BeginsBetween(DateTime from, DateTime to) const;
    /// The first time after `at` at which Began may answer otherwise, a run of the row or of one that it depends on
    /// beginning or ending; none where nothing changes any more. Before it, Began answers as at `at`.
    std::optional<DateTime> NextChange(DateTime at) const;

    /// Why the row names no time at `at` (a date that the calendar lacks, no field given, or a start from the server's
    /// opening past the calendar's end) as the client's timer refuses it, in the client's words; none for a row that
    /// names one, or that the table lacks. `Of` gives none for such a row, and the row that depends on it runs without
    /// it.
    static std::optional<std::string> Fault(GameServer& server, int periodId, DateTime at);

private:
    enum class Kind { Date, Week, OpenServer, Other };
    struct Row {
        int id = 0;
        Kind kind = Kind::Other;
        int y = 0, m = 0, d = 0, h = 0, mn = 0, s = 0;
        int64_t keep = 0;
        t_week_point week;
        /// Of a date row whose fields make no pattern none, so that each ask throws as the row does.
        std::optional<t_loop_time_point> date;
        /// The begin of the first run of a weekday row, from which its runs are counted.
        int64_t firstWeek = 0;
    };

    explicit PeriodSchedule(GameServer& server) : server(&server) {}
    /// Reads the row and those it depends on, in order, each to `each` until it answers false. False where it
    /// answered so, and where the chain names a row that the table lacks or comes back to one already read.
    template <class Each>
    static bool ReadChain(GameServer& server, int periodId, Each each);
    static std::optional<TimeInfo> RowBegan(GameServer& server, const Row& row, const TimeInfo& at);
    /// The points of the row's own runs: the latest at or before `at`, and the first after it, in whole seconds.
    static std::optional<int64_t> RowLast(GameServer& server, const Row& row, const TimeInfo& at);
    static std::optional<int64_t> RowNext(GameServer& server, const Row& row, const TimeInfo& at);
    /// The first second after `at` at which the row's own open state may change.
    static std::optional<int64_t> RowChange(GameServer& server, const Row& row, const TimeInfo& at);
    static int64_t OpenServerBegin(GameServer& server, const Row& row);
    /// The runs of the row itself begun by `at`, less a number of the row's own: of two times, the later less the
    /// earlier is the runs that began between them.
    static int64_t RowBegunCount(GameServer& server, const Row& row, DateTime at);
    static t_loop_time_point DateOf(const Row& row);
    /// Why the row names no time at `at`, in the client's words.
    static std::optional<std::string> RowFault(GameServer& server, const Row& row, DateTime at);

    friend std::optional<DateTime> PeriodBegan(GameServer& server, int periodId, DateTime now);

    GameServer* server;
    /// The row first.
    List<Row> chain;
    /// The chain comes back to a row already asked, or names one that the table lacks.
    bool closed = false;
};

/// Follows the runs of a period from poll to poll, for an answer that pushes their turns: the run that has ended since
/// the last look, and the one that has begun, each once, both where the clock leapt over a close. The first look tells
/// nothing, and a clock set back nothing until it passes again the latest time looked at.
class PeriodTurns {
public:
    struct Turn {
        bool ended = false;
        bool started = false;
    };
    Turn Follow(const std::optional<PeriodSchedule>& period, DateTime now);
    /// The time from which a look may tell a turn, after the latest looked at: before it, Follow tells nothing and
    /// asks the period nothing. None where the period has nothing more to tell.
    std::optional<DateTime> due() const { return reached ? dueAt : std::optional(DateTime()); }

private:
    /// The latest time looked at.
    std::optional<DateTime> reached;
    /// When the period's answer next may change, from the latest look; none for never.
    std::optional<DateTime> dueAt;
    /// When the run that was open then began; none while closed.
    std::optional<DateTime> began;
};

/// Whether that row of the period table, and the rows it depends on, are open at `now` (see PeriodSchedule).
bool IsPeriodOpen(GameServer& server, int periodId, DateTime now);
/// When the run of that row that holds `now` began, while it is open: the latest begin of the row and the rows it
/// depends on.
std::optional<DateTime> PeriodBegan(GameServer& server, int periodId, DateTime now);

} // namespace game::standin
