#pragma once

#include <string>
#include <string_view>

namespace game::detail {

/// A number in decimal digits: the form in which integers, floats and decimals meet the number patterns of Format.
class Digits {
public:
    /// `digits` with the point after the first `point` of them, which may lie beyond either end.
    Digits(bool negative, std::string digits, int point);
    /// A finite value rounded to `significant` digits; 0 asks for the fewest that identify it.
    static Digits Of(double value, bool single, int significant = 0);

    /// Throws Format for a pattern that is not known.
    std::string ToString(std::string_view pattern) const;
    /// All digits: plain up to `precision` whole digits and down to 0.0001, else with an exponent.
    std::string General(int precision) const;
    std::string Fixed(int decimals, bool grouped = false) const;

private:
    char At(int index) const;
    /// Half away from zero.
    Digits Rounded(int keptDigits) const;
    Digits Shifted(int places) const { return {negative, digits, point + places}; }
    std::string Scientific(int decimals, char letter, int exponentDigits) const;
    std::string Picture(std::string_view picture) const;

    bool negative;      // never for zero
    std::string digits; // without leading or trailing zeros; empty for zero
    int point;
};

/// A standard pattern such as "D2": one letter, then an optional precision.
struct StandardPattern {
    explicit StandardPattern(std::string_view pattern);
    int PrecisionOr(int fallback) const { return precision < 0 ? fallback : precision; }

    char letter = 0; // in upper case; 0 when the pattern is a picture
    bool lowerCase = false;
    int precision = -1;
};

} // namespace game::detail
