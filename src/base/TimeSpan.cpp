/*
 * Builds spans from components, fractional units and text, and writes them as text. The
 * constructor and FromMilliseconds check a count of milliseconds against MostMilliseconds before
 * they scale it to ticks, and the other From functions lead to FromMilliseconds. Parsing and
 * custom patterns handle the sign apart from the magnitude, with the scanning and pattern reading
 * done by TimeText.h.
 */
#include "base/TimeSpan.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "base/TimeText.h"

#include <cmath>

namespace game {

namespace {

constexpr int64_t MostMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;

} // namespace

// Components may be negative or exceed their usual range: 90 minutes make 1:30:00. The sum in
// int64_t cannot overflow for any int arguments, so one check of the total is enough.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const int64_t total = (((int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (std::abs(total) > MostMilliseconds)
        ThrowOverflow();
    count = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromMilliseconds(days * 86'400'000);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromMilliseconds(hours * 3'600'000);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromMilliseconds(minutes * 60'000);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromMilliseconds(seconds * 1000);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // The comparison is negated so that NaN, which fails it, throws too.
    if (!(std::abs(milliseconds) <= MostMilliseconds))
        ThrowOverflow();
    // Halves round away from zero: 1.5 gives 2 ms, or 20,000 ticks, and -1.5 gives -2 ms.
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan span;
    if (!TryParse(text, span))
        Throw(ErrorKind::Format, "\"" + std::string(text) + "\" is not a time span");
    return span;
}

// After a failure `value` is Zero.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& value) {
    value = Zero;
    detail::TimeScanner scanner{TrimView(text)};
    const bool negative = scanner.Take('-');
    const size_t colon = scanner.rest.find(':');
    const bool hasTime = colon != std::string_view::npos;
    // Without a colon the number is days. With one, a point ends the days only if it comes before
    // the colon: 1.02:03 has a day, 02:03:04.5 a fraction.
    const bool hasDays = !hasTime || scanner.rest.find('.') < colon;

    int days = 0;
    int64_t ticks = 0;
    if (hasDays && (!scanner.TakeNumber(days) || (hasTime && !scanner.Take('.'))))
        return false;
    // Bounding the days here keeps the product below from wrapping around in 64 bits.
    if ((hasTime && !scanner.TakeTimeOfDay(ticks)) || !scanner.rest.empty() || days > MaxValue.days())
        return false;
    // The lowest span has no positive counterpart, so the sum is checked as a magnitude.
    const uint64_t magnitude = static_cast<uint64_t>(days) * TicksPerDay + static_cast<uint64_t>(ticks);
    if (magnitude > (negative ? uint64_t{1} << 63 : uint64_t{INT64_MAX}))
        return false;
    value = TimeSpan(static_cast<int64_t>(negative ? 0 - magnitude : magnitude));
    return true;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    if (pattern.empty() || pattern == "c") {
        text = count < 0 ? "-" : "";
        // Custom patterns write no sign, so it is put in front here: -90 seconds become -00:01:30.
        text += ToString(days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
        return count % TicksPerSecond != 0 ? text + ToString(".fffffff") : text;
    }

    const uint64_t magnitude = count < 0 ? 0 - static_cast<uint64_t>(count) : count;
    for (const auto [c, width] : detail::ReadTimePattern(pattern, "dhmsf")) {
        if (width == 0) {
            text += c;
        } else if (c == 'f') {
            text += detail::FractionText(magnitude, width);
        } else {
            const int component = c == 'd' ? days() : c == 'h' ? hours() : c == 'm' ? minutes() : seconds();
            text += PadLeft(std::to_string(std::abs(component)), width, '0');
        }
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(count, other.count, &sum.count))
        ThrowOverflow();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(count, other.count, &difference.count))
        ThrowOverflow();
    return difference;
}

} // namespace game
