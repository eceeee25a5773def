/*
 * Checks how the words given for a clock, an optional date and a present moment become one
 * starting DateTime. One table pairs accepted words with the exact moment expected; the other
 * passes refused words through a helper that turns the exception into its text, so that each
 * refusal can be matched to the option it blames. Both measure from the same fixed moment, so the
 * machine's clock has no part in the results.
 */
#include "standin/server/StartTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game::standin {
namespace {

// The odd seconds show which results keep the time of day: "12-31" alone gives 01:40:30, while a
// given time such as "10:00" sets the seconds to zero.
const DateTime Now(2027, 1, 1, 1, 40, 30); // a Friday

TEST(StartTimeTest, TheWordsOfClockNameTheMomentSeenFromNow) {
    struct Case {
        std::vector<std::string> clock;
        std::optional<std::string> date;
        DateTime start;
    };
    // Words without a year roll forward once passed: 01:00 is before 01:40:30, so it becomes
    // January 2nd.
    const Case cases[] = {
        {{}, {}, Now},
        {{"10:00"}, {}, {2027, 1, 1, 10, 0}},
        {{"9:05"}, {}, {2027, 1, 1, 9, 5}},
        {{"01:00"}, {}, {2027, 1, 2, 1, 0}}, // passed today
        {{"03-15", "10:00"}, {}, {2027, 3, 15, 10, 0}},
        {{"1-01", "00:00"}, {}, {2028, 1, 1, 0, 0}},     // passed this year
        {{"02-29", "23:59"}, {}, {2028, 2, 29, 23, 59}}, // the next leap year
        {{"12-31"}, {}, {2027, 12, 31, 1, 40, 30}},      // at the time of day of now
        {{"2027-01-31T23:58"}, {}, {2027, 1, 31, 23, 58}},
        {{"23:59", "2027-02-28"}, {}, {2027, 2, 28, 23, 59}},
        {{"12:00"}, "2027-03-01", {2027, 3, 1, 12, 0}},
        {{"12:00"}, "06-01", {2027, 6, 1, 12, 0}},
        {{"02-01", "12:00"}, "2027-03-01", {2027, 2, 1, 12, 0}}, // the clock's own day wins
        {{}, "2027-03-01", {2027, 3, 1, 1, 40, 30}},
        {{"9997-12-31", "23:59"}, {}, LatestStart()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartTime(c.clock, c.date, Now), c.start)
            << testing::PrintToString(c.clock) << " with the date " << c.date.value_or("none");
}

TEST(StartTimeTest, AnythingElseIsRefusedByTheOptionThatGaveIt) {
    const auto refusal = [](const std::vector<std::string>& clock, const std::optional<std::string>& date) {
        try {
            StartTime(clock, date, Now);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        // Reached only if nothing was thrown; it matches no expected prefix, so words wrongly
        // accepted fail the test.
        return std::string("started");
    };
    const std::vector<std::string> refused[] = {
        {""},
        {"T"},
        {"24:00"},
        {"10:60"},
        {"10"},
        {"10:"},
        {"10:5"},
        {" 10:00"},
        {"+10:00"},
        {"13-01"},
        {"02-30"},
        {"2027-02-29"},
        {"0-01-01"},
        {"0000-01-01"},
        {"27-01-01"},
        {"noon"},
        {"10:00T"},
        {"T10:00"},
        {"10:00", "11:00"},
        {"01-01", "02-02"},
        {"2027-01-01-01"},
        {"2027-01-01T10:00", "10:00"},
    };
    for (const std::vector<std::string>& clock : refused)
        EXPECT_THAT(refusal(clock, {}), testing::StartsWith("--clock takes")) << testing::PrintToString(clock);
    // The clock's "10:00" is valid here, so the refusal can only come from the date.
    for (const std::string date : {"", "2027-13-01", "10:00", "2027-03-01T10:00"})
        EXPECT_THAT(refusal({"10:00"}, date), testing::StartsWith("--date takes")) << date;

    // Before the machine's time, or so late that what the features date ahead of it leaves the calendar.
    EXPECT_THAT(refusal({"2026-12-31", "23:59"}, {}), testing::StartsWith("--clock names a time before"));
    EXPECT_THAT(refusal({"12:00"}, "2026-03-01"), testing::StartsWith("--date names a time before"));
    EXPECT_THAT(refusal({"9998-01-01", "00:00"}, {}),
                testing::StartsWith("--clock names a time after 9997-12-31 23:59"));
    EXPECT_THAT(refusal({"23:59"}, "9999-12-31"), testing::StartsWith("--date names a time after"));
    // 01:00 has passed at 23:59, so it rolls to 9998-01-01, beyond the limit.
    EXPECT_THROW(StartTime({"01:00"}, {}, LatestStart()), std::invalid_argument) << "tomorrow, seen from the latest";
}

} // namespace
} // namespace game::standin
