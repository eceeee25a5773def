#pragma once

// What DateTime and TimeSpan share for reading and writing text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::detail {

/// A run of one pattern letter, such as "yyyy", or one literal character.
struct TimeField {
    char character;
    int count; // 0 for a literal
};

/// Characters other than `letters`, and all that is quoted or follows a backslash, are literals.
std::vector<TimeField> ReadTimePattern(std::string_view pattern, std::string_view letters);
/// The first `digits` digits (at most 7) of the fraction of a second in `ticks`.
std::string FractionText(uint64_t ticks, int digits);

/// Each Take consumes what it matched and tells whether it did.
struct TimeScanner {
    bool Take(char c);
    bool TakeAny(std::string_view characters);
    bool TakeNumber(int& value, int fewestDigits = 1, int mostDigits = 9);
    /// The digits after the point of a number of seconds.
    bool TakeFraction(int64_t& ticks, int fewestDigits = 1, int mostDigits = 9);
    /// "H:m[:s[.fraction]]"
    bool TakeTimeOfDay(int64_t& ticks);

    std::string_view rest;
};

} // namespace game::detail
