/*
 * Holds a length of time as one signed 64-bit count of ticks, from which components and totals are
 * computed on request. Ordering, equality and hashing rest on that count, so 90 minutes and
 * 1:30:00 are the same span. Negation, Abs and the compound assignments go through the two checked
 * operators, + and -, and so share their overflow check.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// A signed length of time in ticks of 100 ns. Arithmetic that leaves the range throws Overflow.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    // Defined after the class, because a constexpr object of the class needs the complete type.
    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number is not silently taken as ticks.
    constexpr explicit TimeSpan(int64_t ticks) : count(ticks) {}
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // These round to the nearest millisecond.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    /// "[-]d" or "[-][d.]h:m[:s[.fraction]]". Throws Format.
    static TimeSpan Parse(std::string_view text);
    // Returns false where Parse would throw.
    static bool TryParse(std::string_view text, TimeSpan& value);

    constexpr int64_t ticks() const { return count; }

    // The components, each with the sign of the span.
    constexpr int days() const { return static_cast<int>(count / TicksPerDay); }
    // Division truncates toward zero, so -90 seconds have the components -1 minute and -30
    // seconds.
    constexpr int hours() const { return static_cast<int>(count / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(count / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(count / TicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(count / TicksPerMillisecond % 1000); }

    // A double is exact up to 2^53 ticks, about 28 years; beyond that the last ticks may be lost.
    constexpr double totalDays() const { return static_cast<double>(count) / TicksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(count) / TicksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(count) / TicksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(count) / TicksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(count) / TicksPerMillisecond; }

    // Throws Overflow for MinValue, whose magnitude is one tick more than MaxValue.
    TimeSpan Abs() const { return count < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or by a pattern of d, h, m, s and f, which writes no sign.
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    // On overflow the operator throws before the assignment, so the span keeps its old value.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // The defaulted comparison also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t count = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

} // namespace game

template <>
struct std::hash<game::TimeSpan> {
    // Agrees with ==, as equal spans have equal ticks.
    size_t operator()(game::TimeSpan value) const { return static_cast<size_t>(value.ticks()); }
};
