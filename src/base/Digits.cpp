/*
 * Formats numbers held as a sign, a string of significant digits and the position of the decimal
 * point. The constructor normalizes these, and Rounded is the step that shortens them before they
 * are written. ToString sends a standard pattern, a letter with up to two digits, to Fixed,
 * General or Scientific, and other patterns to Picture. Picture first resolves quotes and measures
 * the pattern, then walks it symbol by symbol.
 */
#include "base/Digits.h"

#include "base/Parse.h"
#include "base/Text.h"

#include <charconv>
#include <cmath>

namespace game::detail {

namespace {

/// One character of a picture, with quotes and escapes resolved.
struct Symbol {
    char character;
    bool literal;

    // Quoted or escaped characters never act as pattern signs, so a quoted '0' is printed as it
    // is.
    bool Is(char meaning) const { return !literal && character == meaning; }
    bool IsPlace() const { return Is('0') || Is('#'); }
};

// A quote of the other kind, or a backslash, is plain text inside quotes. An unclosed quote runs
// to the end, and a backslash that ends the picture stands for itself.
std::vector<Symbol> ReadPicture(std::string_view picture) {
    std::vector<Symbol> symbols;
    char quote = 0;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (quote ? c == quote : c == '\'' || c == '"')
            quote = quote ? '\0' : c;
        else if (!quote && c == '\\' && i + 1 < picture.size())
            symbols.push_back({picture[++i], true});
        else
            symbols.push_back({c, quote != 0});
    }
    return symbols;
}

struct PictureShape {
    explicit PictureShape(const std::vector<Symbol>& symbols) {
        bool inFraction = false, commaSeen = false;
        for (const Symbol symbol : symbols) {
            if (symbol.IsPlace() && inFraction) {
                ++decimals;
                // Decimals are forced up to the last '0': "0.0#0#" has four decimals, of which
                // three are always written.
                forcedDecimals = symbol.Is('0') ? decimals : forcedDecimals;
            } else if (symbol.IsPlace()) {
                ++wholePlaces;
                // From the first '0' on, each whole place is forced, even a '#': "#0##" forces
                // three.
                forcedWholePlaces += symbol.Is('0') || forcedWholePlaces > 0;
                // A comma groups only with whole places on both sides of it, as in "#,##0".
                grouped = commaSeen;
            }
            inFraction |= symbol.Is('.');
            commaSeen |= symbol.Is(',') && wholePlaces > 0;
            shift += symbol.Is('%') ? 2 : 0;
        }
    }

    int wholePlaces = 0, forcedWholePlaces = 0;
    int decimals = 0, forcedDecimals = 0;
    int shift = 0;
    bool grouped = false;
};

} // namespace

StandardPattern::StandardPattern(std::string_view pattern) {
    // A pattern such as "0.0" or "#" leaves the letter unset, which sends it to Picture.
    if (pattern.empty() || pattern.size() > 3 || !std::all_of(pattern.begin() + 1, pattern.end(), IsDigit))
        return;
    const char upper = ToUpper(pattern)[0];
    if (upper < 'A' || upper > 'Z')
        return;
    letter = upper;
    lowerCase = upper != pattern[0];
    precision = ParseIntOr(pattern.substr(1), -1);
}

// The value is 0.digits times 10 to the power of point. Each leading zero taken off moves the
// point back by one, while trailing zeros go without moving it: "0150" with the point after 3
// becomes "15" with point 2. Zero has no digits, point 0 and no sign.
Digits::Digits(bool isNegative, std::string text, int pointAfter) : digits(TrimStart(text, "0")) {
    point = digits.empty() ? 0 : pointAfter - static_cast<int>(text.size() - digits.size());
    digits = TrimEnd(digits, "0");
    negative = isNegative && !digits.empty();
}

Digits Digits::Of(double value, bool single, int significant) {
    constexpr auto Style = std::chars_format::scientific;
    char buffer[40];
    const double magnitude = std::abs(value);
    char* const last = std::end(buffer);
    // The float cast matters only without a digit count: the shortest text that reads back as the
    // same float is shorter than the one for the widened double.
    char* const end = significant > 0 ? std::to_chars(buffer, last, magnitude, Style, significant - 1).ptr
                      : single        ? std::to_chars(buffer, last, static_cast<float>(magnitude), Style).ptr
                                      : std::to_chars(buffer, last, magnitude, Style).ptr;
    const std::string_view text(buffer, end);
    const size_t exponent = text.find('e');
    // Scientific text has one digit before its point, hence the 1 added: 1250 is written 1.25e+03
    // and becomes "125" with point 4.
    return {value < 0, Replace(text.substr(0, exponent), ".", ""), ParseInt(text.substr(exponent + 1)) + 1};
}

std::string Digits::ToString(std::string_view pattern) const {
    const StandardPattern standard(pattern);
    switch (standard.letter) {
    case 0:
        return Picture(pattern);
    case 'F':
        return Fixed(standard.PrecisionOr(2));
    case 'N':
        return Fixed(standard.PrecisionOr(2), true);
    case 'P':
        return Shifted(2).Fixed(standard.PrecisionOr(2), true) + " %";
    case 'E':
        return Scientific(standard.PrecisionOr(6), standard.lowerCase ? 'e' : 'E', 3);
    case 'G': {
        // The default is never below the number of digits, so nothing is rounded away. "G0" counts
        // as the default.
        const int precision = standard.precision > 0 ? standard.precision : std::max<int>(digits.size(), 15);
        return Rounded(precision).General(precision);
    }
    default:
        Throw(ErrorKind::Format, "\"" + std::string(pattern) + "\" is not a pattern for this number");
    }
}

std::string Digits::General(int precision) const {
    const int count = static_cast<int>(digits.size());
    if (point > precision || point < -3)
        return Scientific(count - 1, 'E', 2);
    return Fixed(std::max(count - point, 0));
}

std::string Digits::Fixed(int decimals, bool grouped) const {
    // Rounding comes first because a carry can add a whole digit, and a value that rounds to zero
    // loses its sign.
    const Digits value = Rounded(point + decimals);
    std::string text = value.negative ? "-" : "";
    // Starts at place 1 at the least, so 0.05 gets its leading zero.
    for (int place = std::max(value.point, 1); place > 0; --place) {
        text += value.At(value.point - place);
        if (grouped && place > 1 && place % 3 == 1)
            text += ',';
    }
    if (decimals > 0)
        text += '.';
    for (int i = 0; i < decimals; ++i)
        text += value.At(value.point + i);
    return text;
}

// Positions on either side of the digits read as '0'. A negative index turns into a huge unsigned
// one and fails the same test.
char Digits::At(int index) const {
    return static_cast<size_t>(index) < digits.size() ? digits[index] : '0';
}

Digits Digits::Rounded(int keptDigits) const {
    // The extra zero takes a carry out of the first digit, and the point moves by one to match.
    // 9.96 kept to two digits is "099"; dropping the nines and raising the zero gives "1" with
    // point 2, which is 10. Halves round away from zero.
    std::string kept = "0" + digits.substr(0, std::max(keptDigits, 0));
    if (At(keptDigits) >= '5') {
        kept.erase(kept.find_last_not_of('9') + 1);
        ++kept.back();
    }
    return {negative, kept, point + 1};
}

std::string Digits::Scientific(int decimals, char letter, int exponentDigits) const {
    // The exponent is read after rounding, since 9.96 with one decimal becomes 1.0E+001.
    const Digits value = Rounded(decimals + 1);
    const int exponent = value.digits.empty() ? 0 : value.point - 1;
    return value.Shifted(-exponent).Fixed(decimals) + letter + (exponent < 0 ? '-' : '+') +
           PadLeft(std::to_string(std::abs(exponent)), exponentDigits, '0');
}

std::string Digits::Picture(std::string_view picture) const {
    const std::vector<Symbol> symbols = ReadPicture(picture);
    const PictureShape shape(symbols);
    const Digits value = Shifted(shape.shift).Rounded(point + shape.shift + shape.decimals);
    // Trailing zeros are already gone, so optional places end at the last nonzero digit: 1.5 in
    // "0.0##" stays 1.5.
    const int decimals = std::max(static_cast<int>(value.digits.size()) - value.point, shape.forcedDecimals);

    std::string text = value.negative ? "-" : "";
    // Without a forced place, a value below one has no whole digit: 0.5 in "#.0" prints ".5".
    int nextWhole = std::max(value.point, shape.forcedWholePlaces);
    // The first place of the picture also takes the digits for which there is none.
    const auto writeWholeDownTo = [&](int place) {
        for (; nextWhole >= place; --nextWhole) {
            text += value.At(value.point - nextWhole);
            if (shape.grouped && nextWhole > 1 && nextWhole % 3 == 1)
                text += ',';
        }
    };

    int wholePlace = shape.wholePlaces, decimal = 0;
    bool inFraction = false;
    for (const Symbol symbol : symbols) {
        if (symbol.IsPlace() && !inFraction) {
            // Writes all digits down to this place. For 1234 in "0-00" the first place is 3, so it
            // writes "12", and the result is "12-34".
            writeWholeDownTo(wholePlace--);
        } else if (symbol.IsPlace()) {
            if (decimal < decimals)
                text += value.At(value.point + decimal++);
        } else if (symbol.Is('.')) {
            // Writes whole digits still due when the picture has no place before the point: 12.3
            // in ".00" gives "12.30".
            writeWholeDownTo(1);
            // The point is left out when no decimals follow, so 3 in "0.##" prints "3".
            if (!std::exchange(inFraction, true) && decimals > 0)
                text += '.';
        } else if (!symbol.Is(',')) {
            text += symbol.character;
        }
    }
    return text;
}

} // namespace game::detail
