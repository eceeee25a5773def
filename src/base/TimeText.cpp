/*
 * Splits a time pattern into fields for writing, and takes numbers and separators off the front of
 * a text for reading. TimeScanner's methods build on each other and advance `rest`, which is the
 * whole state of a scan. A failed step may already have consumed characters, so a scan cannot
 * simply be resumed after one. Whatever `rest` holds after a success is for the caller to judge.
 */
#include "base/TimeText.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "base/TimeSpan.h"

namespace game::detail {

// A tick is 100 ns, so seven decimals express it exactly.
constexpr int FractionDigits = 7;

// With the letters dhmsf, the pattern d'd'hh gives the field d of width 1, a literal d and the
// field h of width 2.
std::vector<TimeField> ReadTimePattern(std::string_view pattern, std::string_view letters) {
    std::vector<TimeField> fields;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote ? c == quote : c == '\'' || c == '"') {
            quote = quote ? '\0' : c;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            fields.push_back({pattern[++i], 0});
        } else if (!quote && letters.find(c) != std::string_view::npos) {
            const size_t end = std::min(pattern.find_first_not_of(c, i), pattern.size());
            fields.push_back({c, static_cast<int>(end - i)});
            // The loop's own increment then steps past the run.
            i = end - 1;
        } else if (quote || c != '%') { // "%d" is the field d where "d" alone would be a standard pattern
            fields.push_back({c, 0});
        }
    }
    if (quote)
        Throw(ErrorKind::Format, "a quote is not closed in \"" + std::string(pattern) + "\"");
    return fields;
}

std::string FractionText(uint64_t ticks, int digits) {
    if (digits > FractionDigits)
        Throw(ErrorKind::Format, "a second has only 7 decimals");
    // Cuts instead of rounding: 19,990,000 ticks have the fraction 9990000, and two digits of it
    // are 99.
    return PadLeft(std::to_string(ticks % TimeSpan::TicksPerSecond), FractionDigits, '0').substr(0, digits);
}

bool TimeScanner::Take(char c) {
    return TakeAny(std::string_view(&c, 1));
}

bool TimeScanner::TakeAny(std::string_view characters) {
    // The test for an empty rest is needed because Contains finds an empty part in any text.
    const bool found = !rest.empty() && Contains(characters, rest.substr(0, 1));
    rest.remove_prefix(found);
    return found;
}

bool TimeScanner::TakeNumber(int& value, int fewestDigits, int mostDigits) {
    // Nine digits, the default limit, fit an int; further digits stay in `rest`.
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789")).substr(0, mostDigits);
    rest.remove_prefix(digits.size());
    return std::ssize(digits) >= fewestDigits && TryParseInt(digits, value);
}

bool TimeScanner::TakeFraction(int64_t& ticks, int fewestDigits, int mostDigits) {
    const std::string_view before = rest;
    // The number is read just to measure its digits, since the value loses leading zeros: 05 must
    // become 0500000, or 500,000 ticks. Digits after the seventh are consumed but dropped.
    if (int ignored = 0; !TakeNumber(ignored, fewestDigits, mostDigits))
        return false;
    const std::string_view digits = before.substr(0, before.size() - rest.size());
    ticks = ParseInt(PadRight(digits.substr(0, FractionDigits), FractionDigits, '0'));
    return true;
}

bool TimeScanner::TakeTimeOfDay(int64_t& ticks) {
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!TakeNumber(hour, 1, 2) || !Take(':') || !TakeNumber(minute, 1, 2))
        return false;
    if (Take(':') && (!TakeNumber(second, 1, 2) || (Take('.') && !TakeFraction(fraction))))
        return false;
    // At most two digits each keep this far from overflow, so the ranges can be tested last;
    // `ticks` is set even when the answer is then false.
    ticks = TimeSpan(hour, minute, second).ticks() + fraction;
    return hour < 24 && minute < 60 && second < 60;
}

} // namespace game::detail
