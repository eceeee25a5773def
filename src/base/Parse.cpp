/*
 * Turns text into numbers and booleans in layers. The Read overloads recognise a form and answer
 * with an Outcome instead of throwing. Parse, TryParse and ParseOr trim the text and turn that
 * Outcome into an error, a flag or a fallback, and the public functions pick the type and the
 * wording. Hexadecimal goes round Read straight to ReadWhole, so it takes no sign.
 */
#include "base/Parse.h"

#include "base/Text.h"

#include <charconv>
#include <limits>

namespace game {

namespace {

enum class Outcome { Read, Malformed, TooLarge };

/// Removes a leading sign and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

// `base` stays empty for decimal integers and floating-point values; hexadecimal passes 16.
template <class T, class... Base>
Outcome ReadWhole(std::string_view text, T& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // from_chars moves `end` past all the digits even when the number does not fit, so this test
    // comes first: "99999999999999999999x" is Malformed, not TooLarge.
    if (error == std::errc::invalid_argument || end != text.data() + text.size())
        return Outcome::Malformed;
    return error == std::errc() ? Outcome::Read : Outcome::TooLarge;
}

template <std::integral T>
Outcome Read(std::string_view text, T& value) {
    const bool negative = TakeSign(text);
    // Read as unsigned, because from_chars accepts a minus of its own for signed types and would
    // let "--5" through. This also leaves room for the lowest int, whose magnitude 2147483648 is
    // one above the highest.
    uint64_t magnitude = 0;
    if (const Outcome outcome = ReadWhole(text, magnitude); outcome != Outcome::Read)
        return outcome;
    // The builtins test the exact result against T, so for an unsigned type "-0" is fine and "-1"
    // is TooLarge.
    const bool overflow =
        negative ? __builtin_sub_overflow(0, magnitude, &value) : __builtin_add_overflow(0, magnitude, &value);
    return overflow ? Outcome::TooLarge : Outcome::Read;
}

template <std::floating_point T>
Outcome Read(std::string_view text, T& value) {
    const T sign = TakeSign(text) ? -1 : 1;
    if (text == "NaN" || text == "Infinity") {
        value = text == "NaN" ? std::numeric_limits<T>::quiet_NaN() : sign * std::numeric_limits<T>::infinity();
        return Outcome::Read;
    }
    // from_chars would also take a second minus and its own spellings such as "inf", so only a
    // digit or a point may follow the sign.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.'))
        return Outcome::Malformed;

    // Declared outside the block because `text` may view it until the function ends.
    std::string ungrouped;
    if (const size_t comma = text.rfind(','); comma != std::string_view::npos) {
        // Without a point or exponent the search gives npos, which lets every comma pass.
        // "1,234.5" becomes "1234.5", "1.5,0" is Malformed. Group sizes are not checked: "1,2"
        // reads as 12.
        if (comma > text.find_first_of(".eE"))
            return Outcome::Malformed;
        text = ungrouped = Replace(text, ",", "");
    }

    Outcome outcome = ReadWhole(text, value);
    // from_chars reports too small and too large alike; a second reading as long double tells them
    // apart. For a float, "1e-50" comes out below 1 and becomes 0, while "1e50" stays TooLarge.
    if (long double wide = 0; outcome == Outcome::TooLarge && ReadWhole(text, wide) == Outcome::Read && wide < 1) {
        value = 0; // too small to hold, which is no failure
        outcome = Outcome::Read;
    }
    value *= sign;
    return outcome;
}

Outcome Read(std::string_view text, bool& value) {
    value = EqualsIgnoreCase(text, "true");
    return value || EqualsIgnoreCase(text, "false") ? Outcome::Read : Outcome::Malformed;
}

void Check(Outcome outcome, std::string_view text, const char* wanted) {
    if (outcome == Outcome::Malformed)
        Throw(ErrorKind::Format, "\"" + std::string(text) + "\" is not " + wanted);
    if (outcome == Outcome::TooLarge)
        Throw(ErrorKind::Overflow, "\"" + std::string(text) + "\" does not fit " + wanted);
}

template <class T>
T Parse(std::string_view text, const char* wanted) {
    T value{};
    // The message quotes the text as it was given, before trimming.
    Check(Read(TrimView(text), value), text, wanted);
    return value;
}

template <class T>
bool TryParse(std::string_view text, T& value) {
    T read{};
    const bool success = Read(TrimView(text), read) == Outcome::Read;
    // Read may leave something behind on failure: "4294967297" read as an int stores the wrapped
    // value 1.
    value = success ? read : T{};
    return success;
}

template <class T>
T ParseOr(std::string_view text, T fallback) {
    T value{};
    // A number that does not fit gets the fallback too; a valid "0" does not.
    return TryParse(text, value) ? value : fallback;
}

} // namespace

int ParseInt(std::string_view text) {
    return Parse<int>(text, "a 32-bit integer");
}

uint32_t ParseUInt(std::string_view text) {
    return Parse<uint32_t>(text, "an unsigned 32-bit integer");
}

int64_t ParseLong(std::string_view text) {
    return Parse<int64_t>(text, "a 64-bit integer");
}

uint64_t ParseULong(std::string_view text) {
    return Parse<uint64_t>(text, "an unsigned 64-bit integer");
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text, "a float");
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text, "a double");
}

bool ParseBool(std::string_view text) {
    return Parse<bool>(text, "a boolean");
}

uint64_t ParseHex(std::string_view text) {
    uint64_t value = 0;
    // from_chars knows no prefix: in "0x1F" it stops at the "x", which makes the text Malformed.
    Check(ReadWhole(TrimView(text), value, 16), text, "a hexadecimal number");
    return value;
}

bool TryParseInt(std::string_view text, int& value) {
    return TryParse(text, value);
}

bool TryParseUInt(std::string_view text, uint32_t& value) {
    return TryParse(text, value);
}

bool TryParseLong(std::string_view text, int64_t& value) {
    return TryParse(text, value);
}

bool TryParseULong(std::string_view text, uint64_t& value) {
    return TryParse(text, value);
}

bool TryParseFloat(std::string_view text, float& value) {
    return TryParse(text, value);
}

bool TryParseDouble(std::string_view text, double& value) {
    return TryParse(text, value);
}

bool TryParseBool(std::string_view text, bool& value) {
    return TryParse(text, value);
}

bool TryParseHex(std::string_view text, uint64_t& value) {
    const bool success = ReadWhole(TrimView(text), value, 16) == Outcome::Read;
    // A failed reading can have stored the digits before the bad character: "12g" leaves 18.
    if (!success)
        value = 0;
    return success;
}

int ParseIntOr(std::string_view text, int fallback) {
    return ParseOr(text, fallback);
}

int64_t ParseLongOr(std::string_view text, int64_t fallback) {
    return ParseOr(text, fallback);
}

float ParseFloatOr(std::string_view text, float fallback) {
    return ParseOr(text, fallback);
}

} // namespace game
