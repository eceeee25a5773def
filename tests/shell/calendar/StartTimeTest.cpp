#include "standin/server/StartTime.h"

#include <gtest/gtest.h>

namespace game::standin {
namespace {

const DateTime Now(2027, 1, 1, 1, 40, 30); // a Friday

TEST(StartTimeTest, TheWordsOfClockNameTheMomentSeenFromNow) {
    struct Case {
        std::vector<std::string> clock;
        std::string date;
        DateTime start;
    };
    const Case cases[] = {
        {{}, "", Now},
        {{"10:00"}, "", {2027, 1, 1, 10, 0}},
        {{"01:00"}, "", {2027, 1, 2, 1, 0}}, // passed today
        {{"03-15", "10:00"}, "", {2027, 3, 15, 10, 0}},
        {{"01-01", "00:00"}, "", {2028, 1, 1, 0, 0}},    // passed this year
        {{"02-29", "23:59"}, "", {2028, 2, 29, 23, 59}}, // the next leap year
        {{"12-31"}, "", {2027, 12, 31, 1, 40, 30}},      // at the time of day of now
        {{"2026-12-31", "23:59"}, "", {2026, 12, 31, 23, 59}},
        {{"2027-01-31T23:58"}, "", {2027, 1, 31, 23, 58}},
        {{"23:59", "2024-02-28"}, "", {2024, 2, 28, 23, 59}},
        {{"12:00"}, "2027-03-01", {2027, 3, 1, 12, 0}},
        {{"12:00"}, "06-01", {2027, 6, 1, 12, 0}},
        {{"02-01", "12:00"}, "2027-03-01", {2027, 2, 1, 12, 0}}, // the clock's own day wins
        {{}, "2027-03-01", {2027, 3, 1, 1, 40, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartTime(c.clock, c.date, Now), c.start)
            << testing::PrintToString(c.clock) << " with the date " << c.date;
}

TEST(StartTimeTest, AnythingElseIsRefused) {
    const std::vector<std::string> refused[] = {
        {"24:00"},          {"10:60"},         {"10"},      {"10:"},  {"13-01"},
        {"02-30"},          {"2027-02-29"},    {"0-01-01"}, {"noon"}, {"10:00", "11:00"},
        {"01-01", "02-02"}, {"2027-01-01-01"},
    };
    for (const std::vector<std::string>& clock : refused)
        EXPECT_THROW(StartTime(clock, "", Now), std::invalid_argument) << testing::PrintToString(clock);
    EXPECT_THROW(StartTime({"10:00"}, "2027-13-01", Now), std::invalid_argument);
}

} // namespace
} // namespace game::standin
