/*
 * Value types are checked at the points where their rules are easiest to break: byte order,
 * calendar ends, rounding ties and the limits of each range. Many tests send a value through text
 * or bytes and back and expect an equal one, then step just past a bound and expect a particular
 * error. The numeric helpers fall into families that treat the same bad input differently: some
 * stop at a bound, some throw, and some return a fixed value.
 */
#include "base/Bytes.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Numeric.h"
#include "tests/support/Expect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

TEST(Guid, StoresTheFirstThreeGroupsReversed) {
    constexpr Guid guid("00112233-4455-6677-8899-AABBCCDDEEFF");
    // The bytes of 00112233, 4455 and 6677 are each turned round, giving 33221100, 5544 and 7766;
    // the last eight bytes keep their order.
    EXPECT_EQ(ToHex(guid.ToBytes()), "33221100554477668899aabbccddeeff");
    EXPECT_EQ(Guid::FromBytes(guid.ToBytes()), guid);
    EXPECT_EQ(Format("{0}", guid), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Parse(guid.ToString("N")), guid);
    EXPECT_EQ(Guid::Parse(guid.ToString("B")), guid);
    EXPECT_ERROR(Guid::Parse("00112233-4455-6677-8899+aabbccddeeff"), Format);
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    const DateTime leapDay(2024, 2, 29, 13, 5, 9, 40);
    EXPECT_EQ(leapDay.dayOfWeek(), DayOfWeek::Thursday);
    // January's 31 days plus 29 make day 60.
    EXPECT_EQ(leapDay.dayOfYear(), 60);
    // 2025 has no 29 February, so the day falls back to the 28th. Two months back, December does
    // have a 29th, so that day is kept.
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 13, 5, 9, 40));
    EXPECT_EQ(leapDay.AddMonths(-2).date(), DateTime(2023, 12, 29));
    // The 0.6 ms added to 40 ms gives 40.6, which shows as 41: the amount is rounded to whole
    // milliseconds, not cut.
    EXPECT_EQ(leapDay.AddSeconds(0.0006).millisecond(), 41);
    EXPECT_EQ(leapDay.ToUniversalTime().ToLocalTime(), leapDay);
    EXPECT_EQ(Format("{0}|{0:yy年M月d日 hh 'h' tt}", leapDay), "02/29/2024 13:05:09|24年2月29日 01 h PM");

    EXPECT_ERROR(DateTime(2023, 2, 29), Date);
    EXPECT_ERROR(DateTime::MinValue.AddDays(-1), Date);
    EXPECT_ERROR(leapDay + TimeSpan::MaxValue, Date);
    EXPECT_ERROR(leapDay.AddSeconds(NAN), Date);
}

TEST(DateTime, Parses) {
    const DateTime time(2020, 3, 4, 5, 6, 7);
    // With slashes, a leading year reads as year, month, day, and a leading two-digit group as
    // month, day, year.
    for (const char* text : {"2020-03-04 05:06:07", "2020/3/4 5:6:7", "03/04/2020 05:06:07", "2020-03-04T05:06:07.0Z"})
        EXPECT_EQ(DateTime::Parse(text), time) << text;
    EXPECT_EQ(DateTime::ParseExact("20200304_050607", "yyyyMMdd_HHmmss"), time);
    for (const char* bad : {"", "2020-02-30", "2020-03-04 24:00", "2020-03-04x"})
        EXPECT_ERROR(DateTime::Parse(bad), Format) << bad;
    // The pattern needs eight digits and the text has seven.
    EXPECT_ERROR(DateTime::ParseExact("2020034", "yyyyMMdd"), Format);
}

TEST(TimeSpan, SplitsIntoComponentsAndRoundTripsAsText) {
    const TimeSpan span = -TimeSpan(1, 2, 3, 4, 500);
    EXPECT_EQ(span.ToString(), "-1.02:03:04.5000000");
    // A custom pattern prints just the parts it names, so both the minus sign and the day are
    // missing.
    EXPECT_EQ(span.ToString("hh\\:mm"), "02:03");
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    EXPECT_EQ(TimeSpan::Parse("5:30"), TimeSpan::FromHours(5.5));
    // The extremes cannot be parsed as a positive value and then negated, because the minimum
    // reaches one tick further than the maximum.
    for (const TimeSpan extreme : {TimeSpan::MaxValue, TimeSpan::MinValue, TimeSpan::FromDays(10675199)})
        EXPECT_EQ(TimeSpan::Parse(extreme.ToString()), extreme) << extreme.ToString();
    // The first two lie one tick beyond each bound. The last is a bare number, read as days, and
    // is one day too many.
    for (const char* bad : {"10675199.02:48:05.4775808", "-10675199.02:48:05.4775809", "10675200"})
        EXPECT_ERROR(TimeSpan::Parse(bad), Format) << bad;
    EXPECT_ERROR(TimeSpan::FromDays(1e10), Overflow);
    EXPECT_ERROR(-TimeSpan::MinValue, Overflow);
}

TEST(Decimal, ComputesExactlyAndKeepsItsScale) {
    const auto d = Decimal::Parse;
    // The sum keeps the larger number of decimals of its two operands, hence -0.20 and not -0.2.
    EXPECT_EQ((d("0.10") + d("-0.3")).ToString(), "-0.20");
    EXPECT_EQ((d("1.5") * 100).ToString(), "150.0");
    // The quotient is rounded at 28 digits, which turns the last 6 into 7. An exact quotient, as
    // in the next line, carries no trailing zeros.
    EXPECT_EQ((Decimal(-2) / 3).ToString(), "-0.6666666666666666666666666667");
    EXPECT_EQ((Decimal(600) / 100).ToString(), "6");
    // Round sends a tie to the even neighbour, whereas the N2 pattern below sends 1234.565 away
    // from zero to 1,234.57.
    EXPECT_EQ(d("2.5").Round(), 2);
    EXPECT_EQ(d("-7.9").ToInt(), -7);
    EXPECT_EQ(Decimal(0.1f).ToString(), "0.1");
    EXPECT_EQ(Format("{0:N2}", d("1234.565")), "1,234.57");
    EXPECT_EQ(d("1.50"), d("1.5"));
    // Values that compare equal must hash alike, so the hash may not depend on the trailing zero.
    EXPECT_EQ(d("1.50").Hash(), d("1.5").Hash());
    EXPECT_LT(d("-2"), d("-1.99"));

    const Decimal largest = Decimal::FromParts(UINT64_MAX, UINT32_MAX, false, 0);
    EXPECT_EQ(largest.ToString(), "79228162514264337593543950335");
    // The sum has no digit left for the half and would round to one above the largest value.
    EXPECT_ERROR(largest + d("0.5"), Overflow);
    EXPECT_ERROR(largest / d("0.0000000000000000000000000001"), Overflow);
    EXPECT_ERROR(largest / 0, DivideByZero);
    EXPECT_ERROR(d("1.2.3"), Format);
}

// A figure that rows work out in floating point, kept to an int's range: just past either bound it stops at the bound,
// inside it the fraction is cut off, and NaN gives 0.
TEST(Numeric, SaturateToIntStopsAtAnIntsBounds) {
    for (const auto& [value, expected] :
         {std::pair{2147483647.0, INT32_MAX}, std::pair{2147483647.9, INT32_MAX}, std::pair{2147483648.0, INT32_MAX},
          std::pair{1e30, INT32_MAX}, std::pair{double(INFINITY), INT32_MAX}, std::pair{-2147483648.0, INT32_MIN},
          std::pair{-2147483648.9, INT32_MIN}, std::pair{-2147483649.0, INT32_MIN}, std::pair{-1e30, INT32_MIN},
          std::pair{double(-INFINITY), INT32_MIN}, std::pair{2147483646.5, 2147483646}, std::pair{-1.9, -1},
          std::pair{double(NAN), 0}})
        EXPECT_EQ(SaturateToInt(value), expected) << value;
    // The static_assert also requires the function to be usable at compile time.
    static_assert(SaturateToInt(5401.5) == 5401);
    // A double cannot hold INT64_MAX, so the bound is tested at 2^63. Doubles lie 2^10 apart just
    // below it, which makes 2^63 - 2^10 the largest that still converts exactly.
    for (const auto& [value, expected] :
         {std::pair{0x1p63, INT64_MAX}, std::pair{0x1p63 + 0x1p11, INT64_MAX}, std::pair{double(INFINITY), INT64_MAX},
          std::pair{0x1p63 - 0x1p10, int64_t{0x7ffffffffffffc00}}, std::pair{-0x1p63, INT64_MIN},
          std::pair{-0x1p63 - 0x1p11, INT64_MIN}, std::pair{double(-INFINITY), INT64_MIN},
          std::pair{2147483648.5, int64_t{2147483648}}, std::pair{-1.9, int64_t{-1}},
          std::pair{double(NAN), int64_t{0}}})
        EXPECT_EQ(SaturateToLong(value), expected) << value;
}

TEST(Numeric, IsDefinedForEveryInput) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(RoundAwayFromZero(0.125, 2), 0.13);
    EXPECT_EQ(ToInt(-1.9), -1);
    // NaN gives the lowest int here, unlike SaturateToInt, which gives 0, so the two are not
    // interchangeable.
    EXPECT_EQ(ToInt(NAN), INT32_MIN);
    EXPECT_EQ(ToLong(0x1p63), INT64_MIN);
    // The remainder takes the sign of the dividend: -7 = -3 * 2 - 1.
    EXPECT_EQ(Modulo(-7, 2), -1);
    EXPECT_ERROR(Modulo(1, 0), DivideByZero);
    // The quotient would be 2147483648, one more than an int can hold.
    EXPECT_ERROR(Divide(INT32_MIN, -1), Overflow);
    EXPECT_ERROR(Narrow<uint8_t>(-1), Overflow);
}

TEST(Numeric, CountsStopAtAnIntsBounds) {
    // Widening before the addition keeps the test's own arithmetic from overflowing.
    EXPECT_EQ(ClampToInt(int64_t{INT32_MAX} + 1), INT32_MAX);
    EXPECT_EQ(ClampToInt(int64_t{INT32_MIN} - 1), INT32_MIN);
    EXPECT_EQ(ClampToInt(INT64_MIN), INT32_MIN);
    EXPECT_EQ(ClampToInt(-5), -5);
    EXPECT_EQ(SaturatingAdd(INT32_MAX - 5, 10), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
    // Opposite signs cannot overflow, so the exact sum comes back: 2147483647 - 2147483648 = -1.
    EXPECT_EQ(SaturatingAdd(INT32_MAX, INT32_MIN), -1);
}

} // namespace
} // namespace game
