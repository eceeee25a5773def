#pragma once

// The stand-in's calendar: whether a row of the period table runs and since when, for the features that open and close
// with one.

#include "base/DateTime.h"
#include "base/List.h"
#include "framework/calendar/TimePoints.h"

#include <optional>

namespace game::standin {

class GameServer;

/// A row of the period table with the rows that it depends on, read once, for an answer that asks at every poll; the
/// table set again takes a new one. A row is open at a time: a date, a weekday or a time after the server opened, kept
/// for its seconds (for ever when negative). A chain of dependencies ends at the first row that depends on none; one
/// longer than the table, which must come back to a row already asked, or one that names a row the table lacks, is
/// never open.
class PeriodSchedule {
public:
    /// None for a row that the table lacks.
    static std::optional<PeriodSchedule> Of(GameServer& server, int periodId);

    /// When the run that holds `now` began, while the row and the rows it depends on are all open: the latest begin.
    std::optional<DateTime> Began(DateTime now) const;
    bool IsOpen(DateTime now) const { return Began(now).has_value(); }
    /// How many runs of the row itself have begun by `at`, as the client's timer counts them; a row that runs once
    /// counts 1 while it is open.
    int Runs(DateTime at) const;

private:
    enum class Kind { Date, Week, OpenServer, Other };
    struct Row {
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
    static t_loop_time_point DateOf(const Row& row);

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

private:
    /// The latest time looked at.
    std::optional<DateTime> reached;
    /// When the run that was open then began; none while closed.
    std::optional<DateTime> began;
};

/// Whether that row of the period table, and the rows it depends on, are open at `now` (see PeriodSchedule).
bool IsPeriodOpen(GameServer& server, int periodId, DateTime now);
/// When the run of that row that holds `now` began, while it is open: the latest begin of the row and the rows it
/// depends on.
std::optional<DateTime> PeriodBegan(GameServer& server, int periodId, DateTime now);

} // namespace game::standin
