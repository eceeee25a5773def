#include "framework/text/Converter.h"

#include "base/Parse.h"
#include "base/Text.h"

#include <optional>

namespace game::Converter {

namespace {

// "-12.5" becomes digits 125, divisor 10, length 4 and negative; the length counts the point but
// not the sign.
struct ShortDecimal {
    int digits = 0;
    int divisor = 1;
    int length = 0;
    bool negative = false;
};

std::optional<ShortDecimal> ReadShort(std::string_view text) {
    constexpr size_t MaxDigits = 9;
    ShortDecimal number{.negative = text.starts_with('-')};
    text.remove_prefix(number.negative);
    const size_t point = text.find('.');
    // The point may add one character. Nine digits keep `digits` below 10^9 and `divisor` at most
    // 10^9, so neither overflows an int.
    if (text.empty() || text.size() > MaxDigits + (point != std::string_view::npos))
        return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        if (!IsDigit(text[i]))
            return std::nullopt;
        number.digits = number.digits * 10 + (text[i] - '0');
        if (i > point)
            number.divisor *= 10;
    }
    number.length = static_cast<int>(text.size());
    return number;
}

} // namespace

bool ToBoolean(std::string_view text) {
    return text == "1" || EqualsIgnoreCase(text, "true");
}

// Sets `value` to 0 on failure. Eight characters are either seven digits and a point, or eight
// digits with divisor 1, where dividing changes nothing.
bool TryParseSingle(std::string_view text, float& value) {
    value = 0;
    const auto number = ReadShort(text);
    if (!number)
        return false;
    // A float holds seven digits exactly; longer numbers would be rounded before the division.
    value = number->length <= 8 ? static_cast<float>(number->digits) / static_cast<float>(number->divisor)
                                : static_cast<float>(static_cast<double>(number->digits) / number->divisor);
    // Applied to the quotient, because an int has no negative zero: "-0" gives -0.0.
    if (number->negative)
        value = -value;
    return true;
}

bool TryParseDouble(std::string_view text, double& value) {
    value = 0;
    const auto number = ReadShort(text);
    if (!number)
        return false;
    value = static_cast<double>(number->digits) / number->divisor;
    if (number->negative)
        value = -value;
    return true;
}

float ToSingle(std::string_view text) {
    float value;
    return TryParseSingle(text, value) ? value : ParseFloat(text);
}

double ToDouble(std::string_view text) {
    double value;
    return TryParseDouble(text, value) ? value : ParseDouble(text);
}

} // namespace game::Converter
