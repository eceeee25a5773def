/*
 * Parses integers of 32 or 64 bits. Read handles radix, white space, sign and prefix in that
 * order, and GrabDigits collects the magnitude under a limit chosen for the type. The public
 * functions turn sign and magnitude into bits, and store the new position only after the last
 * check that can throw.
 */
#include "framework/text/ParseNumbers.h"

#include "base/Error.h"

#include <limits>

namespace game::ParseNumbers {

namespace {

struct Width {
    uint64_t unsignedMax;
    const char* signedName;
    const char* unsignedName;
};

constexpr Width Int32{std::numeric_limits<uint32_t>::max(), "Int32", "UInt32"};
constexpr Width Int64{std::numeric_limits<uint64_t>::max(), "Int64", "UInt64"};

struct Number {
    uint64_t magnitude = 0;
    bool negative = false;
    size_t end = 0;

    // Unsigned subtraction wraps to two's complement: magnitude 1 with a minus becomes all ones,
    // which the callers' casts turn into -1.
    uint64_t Bits() const { return negative ? 0 - magnitude : magnitude; }
};

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    // Letters count on past hexadecimal, so "g" is 16 and ends a radix 16 number. Other characters
    // give a value above every radix, which ends the digits too.
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 10 : std::numeric_limits<int>::max();
}

size_t EatWhiteSpace(std::string_view text, size_t at) {
    at = text.find_first_not_of(" \t\n\v\f\r", at);
    if (at == std::string_view::npos)
        Throw(ErrorKind::Format, "SR.Format_EmptyInputString");
    return at;
}

// Stops at the first character that is no digit of the radix and leaves `at` there. The overflow
// builtins are needed besides `limit`, which can be the largest uint64_t.
uint64_t GrabDigits(std::string_view text, size_t& at, int radix, uint64_t limit, const char* typeName) {
    const size_t start = at;
    uint64_t value = 0;
    for (int digit; at < text.size() && (digit = DigitValue(text[at])) < radix; ++at)
        if (__builtin_mul_overflow(value, radix, &value) || __builtin_add_overflow(value, digit, &value) ||
            value > limit)
            Throw(ErrorKind::Overflow, typeName);
    // Reached by a lone sign or a bare "0x".
    if (at == start)
        Throw(ErrorKind::Format, "SR.Format_NoParsibleDigits");
    return value;
}

Number Read(std::string_view text, int givenRadix, int flags, int position, const Width& width) {
    int radix = givenRadix == -1 ? 10 : givenRadix;
    if (radix != 2 && radix != 8 && radix != 10 && radix != 16)
        Throw(ErrorKind::Argument, "SR.Arg_InvalidBase (radix)");
    size_t at = static_cast<size_t>(position);
    // A negative position became a huge size_t and fails here as well, as does an empty text. The
    // check also covers the read of text[at] below.
    if (at >= text.size())
        Throw(ErrorKind::Index, "SR.ArgumentOutOfRange_Index");
    if (!(flags & (IsTight | NoSpace)))
        at = EatWhiteSpace(text, at);

    const bool minus = text[at] == '-';
    if (minus && radix != 10)
        Throw(ErrorKind::Argument, "SR.Arg_CannotHaveNegativeValue");
    if (minus && (flags & TreatAsUnsigned))
        Throw(ErrorKind::Overflow, "SR.Overflow_NegativeUnsigned");
    if (minus || text[at] == '+')
        ++at;
    // Tests the radix as given: with an explicit 10, "0x1F" reads as 0 and stops at the "x". After
    // a lone sign `at` equals the size, which substr still accepts.
    if ((givenRadix == 16 || givenRadix == -1) && (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X")) {
        radix = 16;
        at += 2;
    }

    Number number{.negative = minus && radix == 10};
    // For Int32 the limit is 2147483647, or 2147483648 after a minus. The other branch allows the
    // full unsigned range, so "FFFFFFFF" in radix 16 gives -1.
    if (radix == 10 && !(flags & TreatAsUnsigned))
        number.magnitude = GrabDigits(text, at, radix, width.unsignedMax / 2 + minus, width.signedName);
    else
        number.magnitude = GrabDigits(text, at, radix, width.unsignedMax, width.unsignedName);
    if ((flags & IsTight) && at < text.size())
        Throw(ErrorKind::Format, "SR.Format_ExtraJunkAtEnd");
    number.end = at;
    return number;
}

} // namespace

int32_t StringToInt(std::string_view text, int radix, int flags, int& position) {
    const Number number = Read(text, radix, flags, position, Int32);
    // The value is not sign-extended from 8 bits: "FF" in radix 16 gives 255.
    if ((flags & TreatAs8Bit) && number.magnitude > 0xFF)
        Throw(ErrorKind::Overflow, "SByte");
    if ((flags & TreatAs16Bit) && number.magnitude > 0xFFFF)
        Throw(ErrorKind::Overflow, "Int16");
    position = static_cast<int>(number.end);
    return static_cast<int32_t>(number.Bits());
}

int64_t StringToLong(std::string_view text, int radix, int flags, int& position) {
    const Number number = Read(text, radix, flags, position, Int64);
    position = static_cast<int>(number.end);
    return static_cast<int64_t>(number.Bits());
}

// Drops the end position, so without IsTight trailing text goes unnoticed: "12abc" in radix 10
// gives 12.
int32_t StringToInt(std::string_view text, int radix, int flags) {
    int position = 0;
    return StringToInt(text, radix, flags, position);
}

int64_t StringToLong(std::string_view text, int radix, int flags) {
    int position = 0;
    return StringToLong(text, radix, flags, position);
}

} // namespace game::ParseNumbers
