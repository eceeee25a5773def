// A yearly row on a day that February may lack (the 29th, 30th or 31st) falls on the month's last day in each year,
// the 29th in a leap year and the 28th otherwise. The server's measure of its runs, the latest begin, only grows with
// the time, across each New Year and each leap year alike, and agrees with the next begin and with the count of
// begins between two times.

#include "base/Format.h"
#include "standin/server/Calendar.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

namespace game {
namespace {

constexpr const char* LeapDayRows = "301|-1|Date|-1|2|29|5|0|0|-1|172800|\n"
                                    "302|-1|Date|-1|2|30|5|0|0|-1|172800|\n"
                                    "303|-1|Date|-1|2|31|5|0|0|-1|172800|\n"
                                    // kept 330 days: from the 28th of February of a leap year to the 23rd of January
                                    "304|-1|Date|-1|2|29|5|0|0|-1|28512000|\n";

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
    for (const int id : {301, 302, 303, 304}) {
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
            if (change && at < *change)
                ASSERT_EQ(runs, began) << at.ToString();
            if (runs != began || !change || at >= *change)
                change = row.NextChange(at);
            began = runs;
        }
        EXPECT_EQ(begins, 6);
    }
}

} // namespace
} // namespace game
