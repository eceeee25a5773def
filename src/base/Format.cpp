/*
 * Builds text from a format and type-erased arguments. FormatList and FormatListInto run a
 * Formatter, which passes once over the format, copying literal text to the output and letting the
 * argument of a placeholder append itself through FormatArg::AppendTo. AppendTo chooses the writer
 * by kind: integers and reals go to IntegerText and RealText, which answer the simplest patterns
 * themselves and leave the others to Digits, while an object is written by the function stored
 * beside its address.
 */
#include "base/Format.h"
#include "base/FormatInto.h"

#include "base/Digits.h"
#include "base/Text.h"

#include <charconv>
#include <cmath>

namespace game {

using detail::Digits;
using detail::StandardPattern;

namespace {

std::string IntegerText(uint64_t bits, bool isSigned, int size, std::string_view pattern) {
    const bool negative = isSigned && static_cast<int64_t>(bits) < 0;
    const std::string sign = negative ? "-" : "";
    // Subtracting from an unsigned 0 cannot overflow, so even the smallest int64_t gets its
    // magnitude, 9223372036854775808.
    const std::string magnitude = std::to_string(negative ? 0 - bits : bits);
    if (pattern.empty())
        return sign + magnitude;

    const StandardPattern standard(pattern);
    if (standard.letter == 'D' || (standard.letter == 'G' && standard.precision < 0))
        return sign + PadLeft(magnitude, standard.precision, '0');
    if (standard.letter == 'X') {
        char buffer[16];
        // Hexadecimal shows the two's complement and no sign. A negative value was sign-extended
        // to 64 bits, so the mask cuts it back to its own size: for an int8_t of -1 the shift is
        // 56, the mask 0xFF and the text "FF". Sixteen digits hold any 64 bits.
        const std::string hex(buffer, std::to_chars(buffer, std::end(buffer), bits & ~0ull >> (64 - 8 * size), 16).ptr);
        return PadLeft(standard.lowerCase ? hex : ToUpper(hex), standard.precision, '0');
    }
    return Digits(negative, magnitude, static_cast<int>(magnitude.size())).ToString(pattern);
}

std::string RealText(double value, bool single, std::string_view pattern) {
    // Infinities and NaN have no digits to lay out, so they are named here whatever the pattern.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    const int reliableDigits = single ? 7 : 15;
    if (pattern.empty() || StandardPattern(pattern).letter == 'R')
        return Digits::Of(value, single).General(reliableDigits);
    // Rounding starts from the reliable digits, so that 2.675 is the half it was written as.
    return Digits::Of(value, single, reliableDigits).ToString(pattern);
}

class Formatter {
public:
    Formatter(std::string_view format, std::span<const FormatArg> args, std::string& out)
        : format(format), rest(format), args(args), out(out) {}

    void Run() {
        for (size_t brace; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
            out += rest.substr(0, brace);
            const char c = rest[brace];
            rest.remove_prefix(brace + 1);
            // The first brace is already taken, so a second one of the same kind makes it a
            // literal: "{{0}}" gives "{0}".
            if (Take(c))
                out += c;
            else if (c == '{')
                WritePlaceholder();
            else
                Fail("a \"}\" closes nothing");
        }
        out += rest;
    }

private:
    static constexpr int LargestNumber = 999'999;

    // Reads what follows the "{". For "1,-6:F2}" the index is 1, the width 6 with the text at the
    // left, and the pattern "F2". Blanks may follow a number or the comma, but not the "{" or the
    // "-".
    void WritePlaceholder() {
        const size_t index = TakeNumber();
        bool alignLeft = false;
        int width = 0;
        if (Take(',')) {
            SkipBlanks();
            alignLeft = Take('-');
            width = TakeNumber();
        }
        std::string_view pattern;
        if (Take(':')) {
            // The pattern ends at the next brace of either kind, so it can hold none itself; if
            // that brace is a "{" or there is none, the check for "}" below throws.
            pattern = rest.substr(0, rest.find_first_of("{}"));
            rest.remove_prefix(pattern.size());
        }
        if (!Take('}'))
            Fail("a placeholder is not closed");
        if (index >= args.size())
            Fail("there is no argument " + std::to_string(index));

        if (width == 0)
            args[index].AppendTo(out, pattern);
        else if (alignLeft)
            out += PadRight(args[index].ToString(pattern), width);
        else
            out += PadLeft(args[index].ToString(pattern), width);
    }

    int TakeNumber() {
        if (rest.empty() || !IsDigit(rest[0]))
            Fail("a number is expected");
        int number = 0;
        // Checking after each digit keeps `number` at 999'999 or less before it is multiplied, so
        // the int cannot overflow however many digits follow.
        for (; !rest.empty() && IsDigit(rest[0]); rest.remove_prefix(1))
            if ((number = number * 10 + (rest[0] - '0')) > LargestNumber)
                Fail("a number is too large");
        SkipBlanks();
        return number;
    }

    bool Take(char c) {
        const bool found = rest.starts_with(c);
        rest.remove_prefix(found);
        return found;
    }

    void SkipBlanks() {
        while (Take(' ')) {
        }
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        Throw(ErrorKind::Format, "bad format \"" + std::string(format) + "\": " + reason);
    }

    std::string_view format;
    // The part of `format` not read yet; `format` itself stays whole for the error message.
    std::string_view rest;
    std::span<const FormatArg> args;
    std::string& out;
};

} // namespace

void FormatArg::AppendTo(std::string& out, std::string_view pattern) const {
    // `kind` tells which member of the union was set, so no other may be read. Text, Bool and Char
    // ignore the pattern.
    switch (kind) {
    case Kind::Text:
        out += text;
        break;
    case Kind::Bool:
        out += bits ? "True" : "False";
        break;
    case Kind::Char:
        out += static_cast<char>(bits);
        break;
    case Kind::Signed:
    case Kind::Unsigned:
        out += IntegerText(bits, kind == Kind::Signed, size, pattern);
        break;
    case Kind::Real:
        out += RealText(real, size == sizeof(float), pattern);
        break;
    case Kind::Object:
        out += object.text(object.value, pattern);
        break;
    }
}

std::string FormatArg::ToString(std::string_view pattern) const {
    std::string out;
    AppendTo(out, pattern);
    return out;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    Formatter(format, args, out).Run();
    return out;
}

void FormatListInto(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    // This empties `out` before anything is read. If the formatting throws, `out` keeps what was
    // written up to then.
    out.clear();
    Formatter(format, args, out).Run();
}

std::string FormatList(std::string_view format, const List<std::string>& args) {
    return FormatList(format, std::vector<FormatArg>(args.begin(), args.end()));
}

} // namespace game
