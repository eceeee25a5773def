#include "framework/time/CalendarDays.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CalendarDays, CountTheCreationDateAsDayOne) {
    const DateTime created = DateTime::Parse("2026-12-30 23:59");
    const struct {
        const char* now;
        int day;
    } cases[] = {
        {"2026-12-30 23:59", 1},                           // the very moment
        {"2026-12-31 00:00", 2},                           // a minute later, but the next date
        {"2027-01-06 12:00", 8},                           // across the year
        {"2027-03-01 00:00", 62}, {"2026-12-29 12:00", 0}, // a clock before the creation
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayNumber(created, DateTime::Parse(c.now)), c.day) << c.now;
}

TEST(CalendarDays, DayStartIsMidnightOfThatDay) {
    const DateTime created = DateTime::Parse("2028-02-27 18:30");
    EXPECT_EQ(DayStart(created, 1), DateTime::Parse("2028-02-27"));
    EXPECT_EQ(DayStart(created, 3), DateTime::Parse("2028-02-29")); // a leap day
    EXPECT_EQ(DayStart(created, 4), DateTime::Parse("2028-03-01"));
    for (const int n : {1, 2, 7, 30})
        EXPECT_EQ(DayNumber(created, DayStart(created, n)), n);
}

} // namespace
} // namespace game
