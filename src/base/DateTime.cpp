/*
 * Turns tick counts into calendar fields, text and local time, and back. Parsing and the
 * constructor from parts go through Fields, where IsValid has to pass before Ticks is taken;
 * AddMonths builds parts that are valid already. Exact parsing and ToString expand and split
 * patterns in the same way, though parsing accepts fewer letters. The constructor from ticks
 * throws outside the calendar's range, so conversions between time zones clamp first.
 */
#include "base/DateTime.h"

#include "base/Format.h"
#include "base/Text.h"
#include "base/TimeText.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace game {

namespace chrono = std::chrono;

namespace {

// 719162, the days from 0001-01-01 to 1970-01-01; it links day counts in ticks with those of
// chrono.
constexpr int64_t UnixEpochDay = DateTime::UnixEpoch.ticks() / TimeSpan::TicksPerDay;
constexpr std::string_view PatternLetters = "yMdHhmsft";
constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

chrono::year_month_day CalendarDate(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

// The defaults stand for what a pattern leaves out: "08:30" read by "HH:mm" becomes 0001-01-01
// 08:30.
struct Fields {
    bool IsValid() const {
        // The month is tested before DaysInMonth is called, which throws for one outside 1 to 12.
        return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
               day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
               second >= 0 && second < 60;
    }
    int64_t Ticks() const {
        const chrono::sys_days date = chrono::year(year) / month / day;
        return (date.time_since_epoch().count() + UnixEpochDay) * TimeSpan::TicksPerDay +
               TimeSpan(hour, minute, second).ticks();
    }

    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// What the device's time zone adds to a moment given in UTC.
int64_t ZoneOffset(int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - DateTime::UnixEpoch.ticks()) / TimeSpan::TicksPerSecond;
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC, summer time included: one hour ahead is 3600, or
    // 36,000,000,000 ticks. If the lookup fails, local time equals UTC.
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0;
}

// Near either end of the calendar a zone offset can leave the range; the result is then the limit
// and not the constructor's exception.
DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

std::string_view Expand(std::string_view pattern) {
    // A longer pattern is used as written, and an empty one means G. Any other single character
    // throws, also out of TryParseExact.
    if (pattern.size() > 1)
        return pattern;
    switch (pattern.empty() ? 'G' : pattern[0]) {
    case 'd':
        return "MM/dd/yyyy";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 's':
        return "yyyy-MM-ddTHH:mm:ss";
    default:
        Throw(ErrorKind::Format, Format("\"{0}\" is not a pattern for a date", pattern));
    }
}

std::string FieldText(DateTime time, char letter, int count) {
    // Numbers are padded to two digits at most: 9 gives "9" for H and "09" for HH. Three letters
    // of M or d give a short name, four or more the full one.
    const auto number = [&](int value) { return PadLeft(std::to_string(value), std::min(count, 2), '0'); };
    const auto name = [&](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    switch (letter) {
    case 'y':
        return count <= 2 ? number(time.year() % 100) : PadLeft(std::to_string(time.year()), count, '0');
    case 'M':
        return count <= 2 ? number(time.month()) : name(MonthNames[time.month() - 1]);
    case 'd':
        return count <= 2 ? number(time.day()) : name(ToString(time.dayOfWeek()));
    case 'H':
        return number(time.hour());
    case 'h':
        // Midnight and noon both become 12, and 13 becomes (13 + 11) % 12 + 1 = 1.
        return number((time.hour() + 11) % 12 + 1);
    case 'm':
        return number(time.minute());
    case 's':
        return number(time.second());
    case 'f':
        return detail::FractionText(time.ticks(), count);
    default:
        return std::string(time.hour() < 12 ? "AM" : "PM").substr(0, count);
    }
}

bool TakeField(detail::TimeScanner& scanner, detail::TimeField field, Fields& fields, int64_t& fraction) {
    const auto take = [&](int& value) { return scanner.TakeNumber(value, field.count, std::max(field.count, 2)); };
    switch (field.count == 0 ? '\0' : field.character) {
    case '\0':
        return scanner.Take(field.character);
    case 'y':
        if (!take(fields.year))
            return false;
        // One or two letters count the year from 2000: 24 becomes 2024 and 99 becomes 2099.
        fields.year += field.count <= 2 ? 2000 : 0;
        return true;
    case 'M':
        return take(fields.month);
    case 'd':
        return take(fields.day);
    case 'H':
        return take(fields.hour);
    case 'm':
        return take(fields.minute);
    case 's':
        return take(fields.second);
    case 'f':
        return scanner.TakeFraction(fraction, field.count, field.count);
    // h and t, which ToString can write, are not read, so a pattern with them fails.
    default:
        return false;
    }
}

[[noreturn]] void ThrowNotADate(std::string_view text) {
    Throw(ErrorKind::Format, Format("\"{0}\" is not a date", text));
}

} // namespace

std::string_view ToString(DayOfWeek day) {
    constexpr std::string_view Names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return static_cast<size_t>(day) < std::size(Names) ? Names[static_cast<size_t>(day)] : "?";
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const Fields fields{year, month, day, hour, minute, second};
    if (!fields.IsValid() || millisecond < 0 || millisecond > 999)
        Throw(ErrorKind::Date,
              Format("there is no {0}-{1}-{2} {3}:{4}:{5}.{6}", year, month, day, hour, minute, second, millisecond));
    count = fields.Ticks() + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::SystemNow() {
    return SystemUtcNow().ToLocalTime();
}

DateTime DateTime::SystemUtcNow() {
    const chrono::nanoseconds sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return DateTime(UnixEpoch.ticks() + sinceEpoch.count() / 100, DateTimeKind::Utc);
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime time;
    if (!TryParse(text, time))
        ThrowNotADate(text);
    return time;
}

bool DateTime::TryParse(std::string_view text, DateTime& value) {
    // Set first, so a failed parse leaves MinValue and not the caller's old value.
    value = MinValue;
    detail::TimeScanner scanner{TrimView(text)};
    // A separator after more than two characters means a leading year: index 4 in "2024-05-06",
    // but 1 in "5/6/2024". "24-05-06" is therefore taken as month 24 and fails.
    const bool yearFirst = scanner.rest.find_first_of("-/.") > 2;
    int a = 0, b = 0, c = 0;
    if (!scanner.TakeNumber(a) || !scanner.TakeAny("-/.") || !scanner.TakeNumber(b) || !scanner.TakeAny("-/.") ||
        !scanner.TakeNumber(c))
        return false;

    int64_t time = 0;
    if (scanner.TakeAny(" T")) {
        scanner.rest = TrimView(scanner.rest);
        if (!scanner.TakeTimeOfDay(time))
            return false;
    }
    // Z sets only the label; the ticks stay as read.
    const DateTimeKind kind = scanner.Take('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    const Fields fields = yearFirst ? Fields{a, b, c} : Fields{c, a, b};
    if (!scanner.rest.empty() || !fields.IsValid())
        return false;
    value = DateTime(fields.Ticks() + time, kind);
    return true;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateTime time;
    if (!TryParseExact(text, pattern, time))
        ThrowNotADate(text);
    return time;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTime& value) {
    value = MinValue;
    detail::TimeScanner scanner{text};
    Fields fields;
    int64_t fraction = 0;
    for (const detail::TimeField field : detail::ReadTimePattern(Expand(pattern), PatternLetters))
        if (!TakeField(scanner, field, fields, fraction))
            return false;
    if (!scanner.rest.empty() || !fields.IsValid())
        return false;
    value = DateTime(fields.Ticks() + fraction);
    return true;
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        Throw(ErrorKind::Date, Format("there is no month {0}", month));
    return Days[month - 1] + (month == 2 && IsLeapYear(year));
}

int DateTime::year() const {
    return static_cast<int>(CalendarDate(count).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(count).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(count).day()));
}

int DateTime::dayOfYear() const {
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Comparing with the room left avoids an overflow in count + ticks. A negative amount cannot
    // overflow, since count is at least 0, and the constructor rejects a sum below 0.
    if (ticks > MaxTicks - count)
        ThrowOutOfRange();
    return DateTime(count + ticks, label);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // The negated test also catches NaN, for which the comparison is false. Huge and infinite
    // amounts stop here, before they are converted to ticks.
    if (!(std::abs(milliseconds) <= MaxTicks / TimeSpan::TicksPerMillisecond))
        ThrowOutOfRange();
    return *this + TimeSpan::FromMilliseconds(milliseconds);
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from year 0, so 12 is January of year 1. January 31, 2024 plus one month
    // is 24289: year 2024, remainder 1, so February, with the day cut to 29. In 64 bits the sum
    // cannot overflow.
    const int64_t total = int64_t{year()} * 12 + (month() - 1) + months;
    if (total < 12 || total >= 10000 * 12)
        ThrowOutOfRange();
    Fields fields{static_cast<int>(total / 12), static_cast<int>(total % 12) + 1};
    fields.day = std::min(day(), DaysInMonth(fields.year, fields.month));
    return DateTime(fields.Ticks() + timeOfDay().ticks(), label);
}

DateTime DateTime::AddYears(int years) const {
    // The clamp keeps the product within int. A shift of 10000 years leaves the calendar from any
    // start, so it still throws.
    return AddMonths(std::clamp(years, -10000, 10000) * 12);
}

DateTime DateTime::ToLocalTime() const {
    // An Unspecified value is taken as UTC here, but as local time by ToUniversalTime.
    return label == DateTimeKind::Local ? *this : Clamped(count + ZoneOffset(count), DateTimeKind::Local);
}

// Take a zone that goes from +1 to +2 at 01:00 UTC. Local 01:30 read as UTC gives +2, so the first
// guess is 23:30 the day before; the offset there is +1, which gives the correct 00:30.
DateTime DateTime::ToUniversalTime() const {
    // The offset is asked for twice, because the first guess may lie on the other side of a change of the clocks.
    return label == DateTimeKind::Utc ? *this
                                      : Clamped(count - ZoneOffset(count - ZoneOffset(count)), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const auto [character, width] : detail::ReadTimePattern(Expand(pattern), PatternLetters))
        text += width == 0 ? std::string(1, character) : FieldText(*this, character, width);
    return text;
}

void DateTime::ThrowOutOfRange() {
    Throw(ErrorKind::Date, "the date lies outside the years 1 to 9999");
}

} // namespace game
