#pragma once

#include "base/TimeSpan.h"

namespace game {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

std::string_view ToString(DayOfWeek day);

/// A wall-clock reading in the Gregorian calendar: ticks of 100 ns since 0001-01-01, up to the end of 9999. A date
/// that does not exist, or a result outside that range, throws Date. The kind is a label only: comparisons and
/// arithmetic go by the ticks.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : count(ticks), label(kind) {
        if (ticks < 0 || ticks > MaxTicks)
            ThrowOutOfRange();
    }
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    /// The device's clock. Game code reads the framework's clock instead, which follows the server and which tests
    /// can drive.
    static DateTime SystemNow();
    static DateTime SystemUtcNow();

    /// "y-M-d" or "M/d/y" (with "-", "/" or "."), then optionally a blank or "T" and "H:m[:s[.fraction]]"; a final "Z"
    /// gives the kind Utc. Throws Format.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& value);
    /// By a pattern of y, M, d, H, m, s, f and literals. Throws Format.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& value);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t ticks() const { return count; }
    constexpr DateTimeKind kind() const { return label; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    int dayOfYear() const;
    DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((count / TimeSpan::TicksPerDay + 1) % 7); }
    /// Midnight at the start of the day.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const { return TimeSpan(count % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    // These round to the nearest millisecond.
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000); }
    DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60'000); }
    DateTime AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000); }
    DateTime AddDays(double days) const { return AddMilliseconds(days * 86'400'000); }
    // These clamp the day to the length of the month they reach.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // By the device's time zone. A value already of the wanted kind is returned as it is.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// "MM/dd/yyyy HH:mm:ss", or by a pattern of y, M, d, H, h, m, s, f, t and literals (quoted, or after a backslash,
    /// where they are such letters). The one-letter patterns d, t, T, g, G and s stand for the short date, the short
    /// and the long time, the date with either, and the sortable form.
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(count - other.count); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return count == other.count; }
    constexpr auto operator<=>(const DateTime& other) const { return count <=> other.count; }

private:
    [[noreturn]] static void ThrowOutOfRange();

    int64_t count = 0;
    DateTimeKind label = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000};

} // namespace game

template <>
struct std::hash<game::DateTime> {
    size_t operator()(game::DateTime value) const { return static_cast<size_t>(value.ticks()); }
};
