// A yearly row on a day that February may lack (the 29th, 30th or 31st) falls on the month's last day in each year,
// the 29th in a leap year and the 28th otherwise. The server's measure of its runs, the latest begin, only grows with
// the time, across each New Year and each leap year alike, and agrees with the next begin and with the count of
// begins between two times. A run is dated from the day it began for as long as it is kept, past a New Year too, as
// the client's timer that saw it begin dates it.

#include "base/Format.h"
#include "framework/calendar/ResTimerMgr.h"
#include "shell/player/Player.h"
#include "standin/server/Calendar.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <algorithm>
#include <optional>
#include <string>

namespace game {
namespace {

constexpr const char* LeapDayRows = "301|-1|Date|-1|2|29|5|0|0|-1|172800|\n"
                                    "302|-1|Date|-1|2|30|5|0|0|-1|172800|\n"
                                    "303|-1|Date|-1|2|31|5|0|0|-1|172800|\n"
                                    // kept 330 days, past the New Year: from the 29th of February of a leap year to
                                    // the 24th of January
                                    "304|-1|Date|-1|2|29|5|0|0|-1|28512000|\n"
                                    "305|-1|Date|-1|2|31|5|0|0|-1|28512000|\n";

constexpr int64_t ShortKeep = 172800;
constexpr int64_t LongKeep = 28512000;

/// The row's point in a year: the day, or February's last where the year lacks it, at 05:00.
DateTime PointIn(int year, int day) {
    return DateTime(year, 2, std::min(day, DateTime::IsLeapYear(year) ? 29 : 28), 5);
}

/// The begin of the run that holds `at`: the latest point, while it is kept.
std::optional<DateTime> RunAt(DateTime at, int day, int64_t keep) {
    DateTime last = PointIn(at.year(), day);
    if (last > at)
        last = PointIn(at.year() - 1, day);
    return at < last.AddSeconds(static_cast<double>(keep)) ? std::optional(last) : std::nullopt;
}

std::string Shown(const std::optional<DateTime>& time) {
    return time ? time->ToString() : "none";
}

class YearlyRowsTest : public GameTest {
protected:
    standin::PeriodSchedule Row(int id) {
        SetTable("period", SampleWith("period", {}, LeapDayRows));
        const std::optional<standin::PeriodSchedule> row = standin::PeriodSchedule::Of(server, id);
        if (!row)
            throw Error(Format("no period {0}", id));
        return *row;
    }
};

TEST_F(YearlyRowsTest, TheLatestAndTheNextBeginFallOnEachYearsOwnLastDayOfFebruary) {
    struct Case {
        int row;
        DateTime at, last, next;
    };
    const Case cases[] = {
        {301, {2024, 3, 1}, {2024, 2, 29, 5}, {2025, 2, 28, 5}},
        // After a leap year's run, the next year's first months.
        {301, {2025, 1, 15}, {2024, 2, 29, 5}, {2025, 2, 28, 5}},
        {302, {2025, 2, 28, 4}, {2024, 2, 29, 5}, {2025, 2, 28, 5}},
        {303, {2025, 2, 28, 5}, {2025, 2, 28, 5}, {2026, 2, 28, 5}},
        // Before a leap year's run, from a year without one.
        {303, {2027, 6, 1}, {2027, 2, 28, 5}, {2028, 2, 29, 5}},
        {301, {2028, 2, 29, 4, 59, 59}, {2027, 2, 28, 5}, {2028, 2, 29, 5}},
        {302, {2028, 2, 29, 5}, {2028, 2, 29, 5}, {2029, 2, 28, 5}},
    };
    for (const Case& each : cases) {
        const standin::PeriodSchedule row = Row(each.row);
        SCOPED_TRACE(Format("{0} at {1}", each.row, each.at.ToString()));
        EXPECT_EQ(row.LastBegun(each.at), each.last);
        EXPECT_EQ(row.NextBegins(each.at), each.next);
    }
}

TEST_F(YearlyRowsTest, TheLatestBeginOnlyGrowsAndEachBeginIsCountedOnce) {
    struct Case {
        int id, day;
        int64_t keep;
    };
    for (const auto& [id, day, keep] : {Case{301, 29, ShortKeep},
                                        {302, 30, ShortKeep},
                                        {303, 31, ShortKeep},
                                        {304, 29, LongKeep},
                                        {305, 31, LongKeep}}) {
        SCOPED_TRACE(id);
        const standin::PeriodSchedule row = Row(id);
        // Over two leap years, in steps that fall at every time of the day.
        const DateTime end(2029, 1, 1);
        DateTime before(2023, 1, 1);
        std::optional<DateTime> last = row.LastBegun(before);
        std::optional<DateTime> began = row.Began(before);
        std::optional<DateTime> change = row.NextChange(before);
        int begins = 0;
        for (DateTime at = before.AddSeconds(20011); at < end; before = at, at = at.AddSeconds(20011)) {
            const std::optional<DateTime> now = row.LastBegun(at);
            ASSERT_TRUE(now && *now <= at) << at.ToString();
            ASSERT_GE(*now, *last) << at.ToString();
            ASSERT_GT(row.NextBegins(at), at) << at.ToString();
            ASSERT_EQ(row.BeginsBetween(before, at), *now != *last ? 1 : 0) << at.ToString();
            begins += *now != *last ? 1 : 0;
            last = now;
            // Until its next change, the row answers whether it runs as it did.
            const std::optional<DateTime> runs = row.Began(at);
            ASSERT_EQ(Shown(runs), Shown(RunAt(at, day, keep))) << at.ToString();
            if (change && at < *change)
                ASSERT_EQ(runs, began) << at.ToString();
            if (runs != began || !change || at >= *change)
                change = row.NextChange(at);
            began = runs;
        }
        EXPECT_EQ(begins, 6);
    }
}

TEST_F(YearlyRowsTest, ARunKeptPastTheNewYearKeepsItsBeginOnBothEndsAndTheNewYearTellsNothing) {
    SetTable("period", SampleWith("period", {}, LeapDayRows));
    const DateTime start(2023, 1, 1, 12);
    const DateTime end(2030, 1, 1, 0, 0, 1);
    // Each New Year and each run's begin and end, a second before and at it, and the end that a run begun on the 28th
    // of a leap year's February would have.
    List<DateTime> moments;
    const auto around = [&](DateTime at) {
        for (const DateTime each : {at.AddSeconds(-1), at})
            if (start < each && each < end)
                moments.Add(each);
    };
    for (int year = 2023; year <= 2030; ++year) {
        around(DateTime(year, 1, 1));
        around(DateTime(year, 2, 28, 5).AddSeconds(static_cast<double>(LongKeep)));
        for (const int day : {29, 31}) {
            around(PointIn(year, day));
            around(PointIn(year, day).AddSeconds(static_cast<double>(LongKeep)));
        }
    }
    moments.Sort([](DateTime a, DateTime b) { return a < b; });
    SetClock(start);
    EnterGame();

    struct Row {
        int id, day;
        std::optional<standin::PeriodSchedule> schedule;
        std::optional<DateTime> began;
    };
    List<Row> rows;
    for (const auto& [id, day] : {std::pair(304, 29), std::pair(305, 31)})
        rows.Add({id, day, standin::PeriodSchedule::Of(server, id), RunAt(start, day, LongKeep)});
    List<std::string> told;
    const Ref<Object> hook = New<Object>();
    const auto ours = [](int id) { return id == 304 || id == 305; };
    Player::Me()->onPeriodStart.Add(hook, [&](int id, int) {
        if (ours(id))
            told.Add(Format("start {0}", id));
    });
    Player::Me()->onPeriodEnd.Add(hook, [&](int id) {
        if (ours(id))
            told.Add(Format("end {0}", id));
    });

    int turns = 0;
    std::optional<DateTime> previous;
    for (const DateTime at : moments) {
        if (previous == at)
            continue;
        previous = at;
        SCOPED_TRACE(at.ToString());
        told.Clear();
        SetClock(at);
        List<std::string> expected;
        for (Row& row : rows) {
            const std::optional<DateTime> run = RunAt(at, row.day, LongKeep);
            ASSERT_EQ(Shown(row.schedule->Began(at)), Shown(run)) << row.id;
            // The client's own timer of the row runs that same run, dated alike.
            const Ref<TimerBase> timer = ResTimerMgr::singleton()->FindTimerByResID(row.id);
            ASSERT_EQ(timer->IsRunning(), run.has_value()) << row.id;
            if (run)
                ASSERT_EQ(Shown(timer->startTime().Now), Shown(run)) << row.id;
            if (run == row.began)
                continue;
            if (row.began)
                expected.Add(Format("end {0}", row.id));
            if (run)
                expected.Add(Format("start {0}", row.id));
            row.began = run;
        }
        turns += expected.Count();
        ASSERT_EQ(told, expected);
    }
    // A begin and an end a year for each row, and no more.
    EXPECT_EQ(turns, 2 * 2 * 7);
}

} // namespace
} // namespace game
