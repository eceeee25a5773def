#include "standin/server/StartTime.h"

#include "base/Text.h"

#include <stdexcept>

namespace game::standin {
namespace {

constexpr const char* ClockUsage = "--clock takes HH:MM, MM-DD [HH:MM] or YYYY-MM-DD [HH:MM]";
constexpr const char* DateUsage = "--date takes YYYY-MM-DD or MM-DD";

struct Day {
    std::optional<int> year;
    int month = 0;
    int day = 0;
};

/// A number of `fewest` to `most` digits, and nothing else.
int Number(std::string_view part, size_t fewest, size_t most, const char* usage) {
    if (part.size() < fewest || part.size() > most || !std::ranges::all_of(part, IsDigit))
        throw std::invalid_argument(usage);
    int number = 0;
    for (const char digit : part)
        number = number * 10 + (digit - '0');
    return number;
}

TimeSpan TimeOfDay(std::string_view word, const char* usage) {
    const List<std::string> parts = Split(word, ':');
    if (parts.Count() != 2)
        throw std::invalid_argument(usage);
    const int hour = Number(parts[0], 1, 2, usage);
    const int minute = Number(parts[1], 2, 2, usage);
    if (hour > 23 || minute > 59)
        throw std::invalid_argument(usage);
    return TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute);
}

Day DayOf(std::string_view word, const char* usage) {
    const List<std::string> parts = Split(word, '-');
    Day day;
    if (parts.Count() == 3)
        day = {Number(parts[0], 4, 4, usage), Number(parts[1], 1, 2, usage), Number(parts[2], 1, 2, usage)};
    else if (parts.Count() == 2)
        day = {std::nullopt, Number(parts[0], 1, 2, usage), Number(parts[1], 1, 2, usage)};
    else
        throw std::invalid_argument(usage);
    // A leap year's length, so that 29 February is a day of the year.
    if (day.year == 0 || day.month < 1 || day.month > 12 || day.day < 1 ||
        day.day > DateTime::DaysInMonth(day.year.value_or(2000), day.month))
        throw std::invalid_argument(usage);
    return day;
}

/// The words of --clock: a day, a time of day, both in either order, or both in one word joined by a T.
void ReadClock(const std::vector<std::string>& clock, std::optional<Day>& day, std::optional<TimeSpan>& time) {
    const auto set = [](auto& slot, auto value) {
        if (slot)
            throw std::invalid_argument(ClockUsage);
        slot = value;
    };
    for (const std::string& word : clock) {
        if (const size_t t = word.find('T'); t != std::string::npos) {
            set(day, DayOf(word.substr(0, t), ClockUsage));
            set(time, TimeOfDay(word.substr(t + 1), ClockUsage));
        } else if (word.find(':') != std::string::npos) {
            set(time, TimeOfDay(word, ClockUsage));
        } else if (word.find('-') != std::string::npos) {
            set(day, DayOf(word, ClockUsage));
        } else {
            throw std::invalid_argument(ClockUsage);
        }
    }
}

/// The first moment at or after `now` that the day and the time name, or none within the calendar that we take.
std::optional<DateTime> Next(const std::optional<Day>& day, const std::optional<TimeSpan>& time, DateTime now) {
    if (!day) {
        if (!time)
            return now;
        const DateTime next = now.date() + *time;
        if (next >= now)
            return next;
        return next < LatestStart() ? std::optional(next.AddDays(1)) : std::nullopt;
    }
    const TimeSpan at = time.value_or(now.timeOfDay());
    if (day->year)
        return DateTime(*day->year, day->month, day->day) + at;
    for (int year = now.year(); year <= LatestStart().year(); ++year)
        if (day->day <= DateTime::DaysInMonth(year, day->month))
            if (const DateTime next = DateTime(year, day->month, day->day) + at; next >= now)
                return next;
    return std::nullopt;
}

} // namespace

DateTime LatestStart() {
    return DateTime(DateTime::MaxValue.year() - 2, 12, 31, 23, 59);
}

DateTime StartTime(const std::vector<std::string>& clock, const std::optional<std::string>& date, DateTime now) {
    std::optional<Day> day;
    std::optional<TimeSpan> time;
    ReadClock(clock, day, time);
    // Read whenever it is given, though the clock's own day wins.
    const std::optional<Day> dayOfDate = date ? std::optional(DayOf(*date, DateUsage)) : std::nullopt;
    const bool fromDate = !day && dayOfDate;
    if (fromDate)
        day = dayOfDate;

    const std::string option = fromDate ? "--date" : "--clock";
    const std::optional<DateTime> start = Next(day, time, now);
    // The client aligns its clock with the game's at login, and what it had timed before then would wait for the
    // difference: a game clock behind the machine's leaves it connecting.
    if (start && *start < now)
        throw std::invalid_argument(option + " names a time before the machine's; give a later one, or MM-DD for "
                                             "the next such day");
    if (!start || *start > LatestStart())
        throw std::invalid_argument(option + " names a time after " + LatestStart().ToString("yyyy-MM-dd HH:mm") +
                                    ", the latest start");
    return *start;
}

} // namespace game::standin
