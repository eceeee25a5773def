/*
 * Turns counts of seconds into display text or separate numbers. The flag-driven functions split
 * the count with `Units`, let the flags and the non-zero units decide which parts appear, and
 * append them from days down to seconds. The countdown helpers of `TimeTool` divide directly and
 * answer a negative count with null or -1. Nothing is kept between calls.
 */
#include "shell/helpers/text/TimeTexts.h"

#include "base/Numeric.h"
#include "framework/time/TimeMgr.h"
#include "ui/text/ClientString.h"

namespace game {

namespace {

using enum TIME_FMT;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

constexpr int ClockText = 216;
constexpr int DaysLeftText = 1104;
constexpr int DayUnit = 110031;
constexpr int HourUnit = 110032;
constexpr int MinuteUnit = 110039;
constexpr int SecondUnit = 110040;

bool Has(TIME_FMT flags, TIME_FMT flag) {
    return (flags | flag) == flags;
}

std::string Number(int64_t value, TIME_FMT flags) {
    return ToString(value, Has(flags, PADS_ZERO) ? "D2" : "");
}

// Splits a count into its parts: 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
struct Units {
    /// A negative number stays in the seconds.
    explicit Units(int64_t t) : seconds(t) {
        if (t < 0)
            return;
        days = t / Day;
        hours = t % Day / Hour;
        minutes = t % Hour / Minute;
        seconds = t % Minute;
    }

    // Minutes bring the seconds along, so 120 seconds still show a seconds part of 0; days and
    // hours bring nothing else.
    TIME_FMT Present() const {
        const auto when = [](int64_t value, TIME_FMT flags) { return value > 0 ? flags : TIME_FMT{}; };
        return when(days, SHOW_DAY) | when(hours, SHOW_HOUR) | when(minutes, SHOW_MINUTE | SHOW_SECOND) |
               when(seconds, SHOW_SECOND);
    }

    // Zero and negative minutes-free counts aside, the first match wins; with no unit above zero
    // the caller's flags come back unchanged.
    TIME_FMT LargestOr(TIME_FMT otherwise) const {
        for (const TIME_FMT unit : {SHOW_DAY, SHOW_HOUR, SHOW_MINUTE, SHOW_SECOND})
            if (Has(Present(), unit))
                return unit;
        return otherwise;
    }

    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds;
};

} // namespace

std::string TransTimeUtils::TransTimeSecondToString(int64_t t, TIME_FMT flag, bool useSimpeTimeMark, bool, bool) {
    Units units(t);
    // `SHOW_MAX` adds the non-zero units to those asked for, while `SHOW_MAX_ONE` puts a single
    // unit in place of all the flags.
    if (Has(flag, SHOW_MAX))
        flag = flag | units.Present();
    else if (Has(flag, SHOW_MAX_ONE))
        flag = units.LargestOr(flag);
    // Has to follow the choice of units, which may have added `SHOW_DAY`. Without a day part,
    // 90000 seconds become 25 hours instead of 1.
    if (Has(flag, DAY_TO_HOUR) && !Has(flag, SHOW_DAY))
        units.hours += units.days * 24;

    const auto mark = [&](const char* simple, int unit) { return useSimpeTimeMark ? simple : ClientText(unit); };
    std::string text;
    if (Has(flag, SHOW_DAY))
        text += ToString(units.days) + mark(":", DayUnit);
    if (Has(flag, SHOW_HOUR))
        text += Number(units.hours, flag) + mark(":", HourUnit);
    if (Has(flag, SHOW_MINUTE))
        text += Number(units.minutes, flag) + mark(":", MinuteUnit);
    if (Has(flag, SHOW_SECOND))
        text += Number(units.seconds, flag) + mark("", SecondUnit);
    return text;
}

std::string TransTimeUtils::FormateTime(int64_t t, TIME_FMT flag) {
    const Units units(t);
    flag = flag | units.Present();
    // Without the smaller units, 3605 seconds would read like 65.
    const bool withHours = Has(flag, SHOW_HOUR);
    const bool withMinutes = withHours || Has(flag, SHOW_MINUTE);

    std::string text;
    if (Has(flag, SHOW_DAY))
        text += ToString(units.days) + ClientText(DayUnit) + " ";
    if (withHours)
        text += Number(units.hours, flag) + ":";
    if (withMinutes)
        text += Number(units.minutes, flag) + ":";
    if (withMinutes || Has(flag, SHOW_SECOND))
        text += Number(units.seconds, flag);
    return text;
}

// From 86400 seconds on, the day already begun counts too: 90000 seconds give 2.
std::string TransTimeUtils::TransTimeSecondIntToString(int64_t second) {
    return second >= Day ? ClientText(DaysLeftText, second / Day + 1) : FormateTime(second, SHOW_HMS_ALIGN);
}

// Gives just the largest unit, rounded down: 7199 seconds ago is 1 hour. A time still ahead gives
// 0 seconds.
std::pair<std::string, std::string> TransTimeUtils::TranslateTimeCompare(DateTime time) {
    const int64_t seconds = ToLong((TimeMgr::singleton()->Now() - time).totalSeconds());
    if (seconds >= Day)
        return {ToString(seconds / Day), "天"};
    if (seconds >= Hour)
        return {ToString(seconds / Hour), "小时"};
    if (seconds >= Minute)
        return {ToString(seconds / Minute), "分钟"};
    return {ToString(std::max<int64_t>(seconds, 0)), "秒"};
}

NullableString TimeTool::SwitchLeftSecondToHMS(int leftSecond) {
    if (leftSecond < 0)
        return nullptr;
    int hour, min, second;
    SwitchLeftSecondToHMS(leftSecond, hour, min, second);
    return ClientText(ClockText, Number(hour, PADS_ZERO), Number(min, PADS_ZERO), Number(second, PADS_ZERO));
}

// Hours do not wrap at 24: 90000 seconds give 25, 0 and 0. A negative count leaves all three at
// -1.
void TimeTool::SwitchLeftSecondToHMS(int leftSecond, int& hour, int& min, int& second) {
    hour = min = second = -1;
    if (leftSecond < 0)
        return;
    hour = leftSecond / Hour;
    min = leftSecond % Hour / Minute;
    second = leftSecond % Minute;
}

void TimeTool::SwitchLeftSecondToDHMS(int leftSecond, int& day, int& hour, int& min, int& second) {
    day = leftSecond < 0 ? -1 : leftSecond / Day;
    // A negative count is passed on undivided, since -86400 % Day is 0 and would give zeros
    // instead of -1.
    SwitchLeftSecondToHMS(leftSecond < 0 ? leftSecond : leftSecond % Day, hour, min, second);
}

std::string TimeTool::CreateTimeStr(int number) {
    // A zero put before a single digit, as this helper has always done; a negative number keeps its sign after it.
    return number > 9 ? ToString(number) : "0" + ToString(number);
}

} // namespace game
