#include "standin/server/StartTime.h"

#include "base/Parse.h"
#include "base/Text.h"

#include <optional>
#include <stdexcept>

namespace game::standin {
namespace {

constexpr const char* Usage = "--clock takes HH:MM, MM-DD [HH:MM] or YYYY-MM-DD [HH:MM]";

struct Day {
    std::optional<int> year;
    int month = 0;
    int day = 0;
};

List<int> Numbers(const std::string& word, char separator) {
    List<int> numbers;
    for (const std::string& part : Split(word, separator)) {
        int number = 0;
        if (part.empty() || !TryParseInt(part, number))
            throw std::invalid_argument(Usage);
        numbers.Add(number);
    }
    return numbers;
}

TimeSpan TimeOfDay(const std::string& word) {
    const List<int> parts = Numbers(word, ':');
    if (parts.Count() != 2 || parts[0] < 0 || parts[0] > 23 || parts[1] < 0 || parts[1] > 59)
        throw std::invalid_argument(Usage);
    return TimeSpan::FromHours(parts[0]) + TimeSpan::FromMinutes(parts[1]);
}

Day DayOf(const std::string& word) {
    const List<int> parts = Numbers(word, '-');
    Day day;
    if (parts.Count() == 3)
        day = {parts[0], parts[1], parts[2]};
    else if (parts.Count() == 2)
        day = {std::nullopt, parts[0], parts[1]};
    else
        throw std::invalid_argument(Usage);
    if (day.year && (*day.year < 1 || *day.year > 9999))
        throw std::invalid_argument(Usage);
    // A leap year's length, so that 29 February is a day of the year.
    if (day.month < 1 || day.month > 12 || day.day < 1 ||
        day.day > DateTime::DaysInMonth(day.year.value_or(2000), day.month))
        throw std::invalid_argument(Usage);
    return day;
}

} // namespace

DateTime StartTime(const std::vector<std::string>& clock, const std::string& date, DateTime now) {
    std::vector<std::string> words;
    for (const std::string& word : clock)
        for (const std::string& part : Split(word, 'T', SplitOptions::RemoveEmpty))
            words.push_back(part);
    std::optional<Day> day;
    std::optional<TimeSpan> time;
    for (const std::string& word : words) {
        if (word.find(':') != std::string::npos && !time)
            time = TimeOfDay(word);
        else if (word.find('-') != std::string::npos && !day)
            day = DayOf(word);
        else
            throw std::invalid_argument(Usage);
    }
    if (!day && !date.empty())
        day = DayOf(date);

    if (!day) {
        if (!time)
            return now;
        DateTime next = now.date() + *time;
        return next < now ? next.AddDays(1) : next;
    }
    const TimeSpan at = time.value_or(now.timeOfDay());
    if (day->year)
        return DateTime(*day->year, day->month, day->day) + at;
    for (int year = now.year();; ++year)
        if (day->day <= DateTime::DaysInMonth(year, day->month))
            if (const DateTime next = DateTime(year, day->month, day->day) + at; next >= now)
                return next;
}

} // namespace game::standin
