/*
 * Works out moments that recur in the calendar and numbers their periods. In a t_loop_time_point
 * the leading fields may be left open as negative numbers, and the first one given sets the
 * period: a point that begins with the hour recurs daily. MackPointTimeUseTM fills the open fields
 * from a reference time and make_priod_time shifts the result by whole periods, which the begin
 * times are built on. t_week_point does the like for a weekday, in plain seconds.
 */
#include "framework/calendar/TimePoints.h"

#include "base/Format.h"

#include <algorithm>

namespace game {

namespace {

using enum eTimeType;

constexpr int64_t SecondsPerWeek = 7 * 24 * 3600;

// Relies on the enum running from the year down to the second. After eSecond comes eNUM, which
// ends the loops over the types.
eTimeType Smaller(eTimeType type) {
    return static_cast<eTimeType>(static_cast<int>(type) + 1);
}

eTimeType Larger(eTimeType type) {
    return static_cast<eTimeType>(static_cast<int>(type) - 1);
}

int Pick(eTimeType type, std::initializer_list<int> byType, int otherwise) {
    // A negative type becomes a huge size_t, so one comparison catches both ends.
    return static_cast<size_t>(type) < byType.size() ? byType.begin()[static_cast<size_t>(type)] : otherwise;
}

} // namespace

std::string_view ToString(eTimeType type) {
    constexpr std::string_view Names[] = {"eYear", "eMonth", "eDay", "eHour", "eMin", "eSecond", "eNUM"};
    return Names[std::min(static_cast<size_t>(type), static_cast<size_t>(eNUM))];
}

// GetFirstValidateLoop reads the six fields, so iFirstType has to be declared after them.
t_loop_time_point::t_loop_time_point(int year, int month, int day, int hour, int min, int second)
    : year(year), month(month), day(day), hour(hour), min(min), second(second), iFirstType(GetFirstValidateLoop()) {
    // Once a field is given, all smaller ones must be too: hour 5, minute 0, second 0 is a daily
    // point, while day 1 with an open hour throws.
    for (eTimeType type = iFirstType; type < eNUM; type = Smaller(type))
        if (Get(type) < 0)
            throw Error(Format("{0} is -1 , all left number must use >= 0 number."
                               "year:{1},month:{2},day:{3},hour:{4},min:{5},second:{6}",
                               iFirstType, year, month, day, hour, min, second));
}

eTimeType t_loop_time_point::GetFirstValidateLoop() const {
    eTimeType type = eYear;
    while (type < eNUM && Get(type) < 0)
        type = Smaller(type);
    // eNUM when every field is open.
    return type;
}

int t_loop_time_point::Get(eTimeType type) const {
    return Pick(type, {year, month, day, hour, min, second}, -1);
}

int t_loop_time_point::Get(const TimeInfo& t, eTimeType type) {
    const DateTime now = t.Now;
    return Pick(type, {now.year(), now.month(), now.day(), now.hour(), now.minute(), now.second()}, -1);
}

int t_loop_time_point::GetTypeMaxValue(eTimeType type) {
    return Pick(type, {0, 12, 31, 24, 60, 60}, 0);
}

bool t_loop_time_point::month_is30(int month) {
    return month == 4 || month == 6 || month == 9 || month == 11;
}

// Shortens a day the month lacks: day 31 becomes 30 in April, and 28 or 29 in February.
int t_loop_time_point::computMonthDay(int year, int month, int day) {
    if (month == 2)
        return std::min(day, DateTime::IsLeapYear(year) ? 29 : 28);
    return std::min(day, month_is30(month) ? 30 : 31);
}

DateTime t_loop_time_point::MackPointTimeUseTM(DateTime t) const {
    // With only 05:00:00 given, 14 March 09:30 yields 14 March 05:00:00.
    const auto givenOr = [](int given, int open) { return given < 0 ? open : given; };
    const int y = givenOr(year, t.year());
    const int m = givenOr(month, t.month());
    return DateTime(y, m, computMonthDay(y, m, givenOr(day, t.day())), givenOr(hour, t.hour()),
                    givenOr(min, t.minute()), givenOr(second, t.second()));
}

DateTime t_loop_time_point::make_priod_time(DateTime t, int offsetPriod) const {
    switch (iFirstType) {
    case eYear:
        // A point with a year happens once, so the offset has no effect.
        return MackPointTimeUseTM(t);
    case eMonth:
        return MackPointTimeUseTM(t).AddYears(offsetPriod);
    case eDay:
        // The month moves before the day is filled in. Day 31 shifted from April by one gives 31
        // May; shifting the finished point, 30 April, would give 30 May.
        return MackPointTimeUseTM(t.AddMonths(offsetPriod));
    case eHour:
        return MackPointTimeUseTM(t).AddDays(offsetPriod);
    case eMin:
        return MackPointTimeUseTM(t).AddHours(offsetPriod);
    case eSecond:
        return MackPointTimeUseTM(t).AddMinutes(offsetPriod);
    default:
        Throw(ErrorKind::Argument, Format("iFirstType:{0}", iFirstType));
    }
}

// With offset 0, a daily point at 22:00 and a keep of 4 hours, 01:00 gets yesterday's 22:00, which
// is open until 02:00, and 03:00 gets today's 22:00. A point already reached is returned even when
// its keep has run out.
TimeInfo t_loop_time_point::CalculateBeginTime(int64_t keep, const TimeInfo& t, int offsetStartTimes) const {
    const TimeInfo point(make_priod_time(t.Now, offsetStartTimes));
    if (t.totalSecondL >= point.totalSecondL)
        return point;
    const TimeInfo other(make_priod_time(point.Now, offsetStartTimes - 1));
    const bool stillOpen = other.totalSecondL <= t.totalSecondL && t.totalSecondL < other.totalSecondL + keep;
    return stillOpen ? other : point;
}

int t_loop_time_point::CalculateCycleCountByType(const TimeInfo& t, eTimeType type) {
    // Reached for a point that starts with the year, as nothing larger is left to count.
    if (type < eYear)
        return 0;
    int count = Get(t, type);
    for (; type > eYear; type = Larger(type))
        count += Get(t, Larger(type)) * GetTypeMaxValue(type);
    return count;
}

int t_loop_time_point::CalculateCycleCountUsePointTime(const TimeInfo& t, eTimeType type) const {
    // The larger fields number the period, and passing its point adds one. For a point on day 5,
    // March 2024 is 2024 * 12 + 3 = 24291 before the point and 24292 from it on.
    return CalculateCycleCountByType(t, Larger(type)) + (t.Now >= MackPointTimeUseTM(t.Now));
}

int t_loop_time_point::CalculateCycleCountUsePointTime(const TimeInfo& t) const {
    // With every field open, Compare finds -1 below the year, so the count is 1.
    return iFirstType == eNUM ? Compare(t, eYear) <= 0 : CalculateCycleCountUsePointTime(t, iFirstType);
}

// Gives -1 when the point is earlier than `t` and 1 when it is later; the largest field that
// differs decides.
int t_loop_time_point::Compare(const TimeInfo& t, eTimeType begin) const {
    for (eTimeType type = begin; type < eNUM; type = Smaller(type))
        if (Get(type) != Get(t, type))
            return Get(type) < Get(t, type) ? -1 : 1;
    return 0;
}

TimeInfo t_week_point::CalculateBeginTime(const TimeInfo& t, int64_t keep) const {
    // Parts may differ in sign: from a Wednesday 10:00 to a Monday 12:00 is -2 days and +2 hours,
    // so thisWeek can lie in the past.
    const TimeSpan ahead(static_cast<int>(dayofweek) - static_cast<int>(t.Now.dayOfWeek()), hour - t.Now.hour(),
                         min - t.Now.minute(), second - t.Now.second());
    const int64_t thisWeek = t.totalSecondL + ahead.ticks() / TimeSpan::TicksPerSecond;
    const int64_t lastWeek = thisWeek - SecondsPerWeek;
    // A point late in the week can still be open early in the next one, so last week's is tried
    // before this week's is reached.
    if (t.totalSecondD < thisWeek && lastWeek <= t.totalSecondL && t.totalSecondL < lastWeek + keep)
        return TimeInfo::FromSecond(lastWeek);
    // From the moment the keep runs out, next week's point is the answer.
    return TimeInfo::FromSecond(t.totalSecondD < thisWeek + keep ? thisWeek : thisWeek + SecondsPerWeek);
}

int t_week_point::CalculateCycleCountUsePointTime(int64_t keep, int64_t orgSecond, const TimeInfo& t) const {
    const int64_t begin = CalculateBeginTime(t, keep).totalSecondL;
    // Whole weeks from orgSecond to the begin, plus one once it is reached: a begin at orgSecond
    // itself gives 1, one a week later gives 2. The added second lets an origin one second past a
    // point still count a full week.
    return static_cast<int>((begin - orgSecond + 1) / SecondsPerWeek) + (t.totalSecond >= begin);
}

} // namespace game
