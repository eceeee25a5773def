/*
 * Does the arithmetic of Decimal on 320-bit integers and narrows to 96 bits at the end. The
 * operators bring coefficients to a suitable scale and hand the wide result to Fit, which rounds
 * it and builds the value through Make. Parse ends in Fit too, and conversions from floating point
 * go through text and Parse. Conversions to numbers and to text are built on ToString, which hands
 * the decimal digits to detail::Digits.
 */
#include "base/Decimal.h"

#include "base/Digits.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Text.h"

#include <cmath>

namespace game {

namespace {

/// Holds a coefficient times 10^57, the largest intermediate (of a division).
/// Locals of this type are never const: clang 19 crashes on some that are.
__extension__ using Wide = _BitInt(320);

bool FitsCoefficient(Wide magnitude) {
    return magnitude >> 96 == 0;
}

// An exponent of zero or less gives 1, so a caller has to rule out negative ones itself.
Wide PowerOfTen(int exponent) {
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

Wide Magnitude(const Decimal& value) {
    return Wide{value.high()} << 64 | Wide{value.low()};
}

/// The signed coefficient at a scale that is at least the value's own.
Wide AtScale(const Decimal& value, int scale) {
    return Magnitude(value) * PowerOfTen(scale - value.scale()) * (value.IsNegative() ? -1 : 1);
}

/// Half to even; both are positive.
Wide RoundedQuotient(Wide dividend, Wide divisor) {
    Wide quotient = dividend / divisor;
    Wide twiceRest = (dividend - quotient * divisor) * 2;
    return twiceRest > divisor || (twiceRest == divisor && (quotient & 1) != 0) ? quotient + 1 : quotient;
}

// The magnitude must already fit 96 bits, because the casts drop higher bits silently. A zero
// loses its sign here, so -0.4 rounded to a whole number is plain 0.
Decimal Make(Wide magnitude, bool negative, int scale) {
    return Decimal::FromParts(static_cast<uint64_t>(magnitude), static_cast<uint32_t>(magnitude >> 64),
                              negative && magnitude != 0, scale);
}

/// Gives up decimals until the coefficient fits.
Decimal Fit(Wide coefficient, int scale) {
    Wide magnitude = coefficient < 0 ? -coefficient : coefficient;
    // Starts with the fewest digits that bring the scale down to MaxScale. Each try divides the
    // original magnitude, as rounding twice would go wrong: 2.451 has to become 2.5, not 2.4 by
    // way of 2.45.
    for (int dropped = std::max(scale - Decimal::MaxScale, 0); dropped <= scale; ++dropped)
        if (Wide kept = RoundedQuotient(magnitude, PowerOfTen(dropped)); FitsCoefficient(kept))
            return Make(kept, coefficient < 0, scale - dropped);
    ThrowOverflow();
}

Decimal WithoutTrailingZeros(const Decimal& value, int smallestScale = 0) {
    Wide magnitude = Magnitude(value);
    int scale = value.scale();
    for (; scale > smallestScale && magnitude % 10 == 0; --scale)
        magnitude /= 10;
    return Make(magnitude, value.IsNegative(), scale);
}

Decimal FromReal(double value, bool single) {
    // Written as a negation so that NaN, which fails every comparison, throws as well.
    if (!(std::abs(value) < 0x1p96))
        ThrowOverflow();
    // 0.1f widened to a double is about 0.10000000149; seven digits make it 0.1 again, and
    // stripping the zeros that Fixed pads with leaves scale 1.
    return WithoutTrailingZeros(
        Decimal::Parse(detail::Digits::Of(value, single, single ? 7 : 15).Fixed(Decimal::MaxScale)));
}

} // namespace

Decimal::Decimal(double value) : Decimal(FromReal(value, false)) {}

Decimal::Decimal(float value) : Decimal(FromReal(value, true)) {}

Decimal Decimal::FromParts(uint64_t low, uint32_t high, bool isNegative, int scale) {
    if (scale < 0 || scale > MaxScale)
        Throw(ErrorKind::Argument, "a decimal cannot have the scale " + std::to_string(scale));
    Decimal value;
    value.lowBits = low;
    value.highBits = high;
    value.negative = isNegative;
    value.places = static_cast<uint8_t>(scale);
    return value;
}

Decimal Decimal::Parse(std::string_view text) {
    constexpr int DecimalsRead = 50;
    std::string_view rest = TrimView(text);
    const bool isNegative = rest.starts_with('-');
    rest.remove_prefix(isNegative || rest.starts_with('+'));

    Wide coefficient = 0;
    int scale = 0;
    bool inFraction = false, hasDigit = false, malformed = false;
    // Commas may stand anywhere between the first digit and the point, so "1,2,3" reads as 123.
    // Whole digits are skipped once the coefficient exceeds 96 bits, which already makes Fit
    // throw, and decimals after the fiftieth are ignored. Both limits keep the coefficient within
    // Wide.
    for (const char c : rest) {
        if (c == '.')
            malformed |= std::exchange(inFraction, true);
        else if (!IsDigit(c))
            malformed |= c != ',' || inFraction || !hasDigit;
        else if (inFraction ? scale < DecimalsRead : FitsCoefficient(coefficient)) {
            coefficient = coefficient * 10 + (c - '0');
            scale += inFraction;
            hasDigit = true;
        }
    }
    if (malformed || !hasDigit)
        Throw(ErrorKind::Format, "\"" + std::string(text) + "\" is not a decimal");
    return Fit(isNegative ? -coefficient : coefficient, scale);
}

bool Decimal::TryParse(std::string_view text, Decimal& value) {
    try {
        value = Parse(text);
        return true;
    } catch (const Error&) {
        // A failed parse overwrites what the caller had in value.
        value = 0;
        return false;
    }
}

Decimal Decimal::Round(int decimals) const {
    // Never pads: 1.5 rounded to three decimals keeps scale 1.
    if (decimals >= places)
        return *this;
    return Make(RoundedQuotient(Magnitude(*this), PowerOfTen(places - std::max(decimals, 0))), negative, decimals);
}

// Divides the magnitude alone, so it cuts toward zero: -1.9 becomes -1.
Decimal Decimal::Truncate() const {
    return Make(Magnitude(*this) / PowerOfTen(places), negative, 0);
}

double Decimal::ToDouble() const {
    return ParseDouble(ToString());
}

int64_t Decimal::ToLong() const {
    return ParseLong(Truncate().ToString());
}

int Decimal::ToInt() const {
    return Narrow<int>(ToLong());
}

std::string Decimal::ToString(std::string_view pattern) const {
    std::string text;
    for (Wide rest = Magnitude(*this); rest != 0; rest /= 10)
        text.insert(text.begin(), static_cast<char>('0' + rest % 10));
    // The point may lie before the first digit: 0.05 has the text "5" and scale 2, so its point is
    // at -1. Zero gives an empty text.
    const detail::Digits digits(negative, text, static_cast<int>(text.size()) - places);
    return pattern.empty() ? digits.Fixed(places) : digits.ToString(pattern);
}

// Equal values must hash alike, so 1.50 is hashed as 1.5, and Make takes the sign off a negated
// zero.
size_t Decimal::Hash() const {
    const Decimal plain = WithoutTrailingZeros(*this);
    return (plain.lowBits * 31 + plain.highBits) * 61 + plain.places * 2u + plain.negative;
}

Decimal operator+(Decimal a, Decimal b) {
    const int scale = std::max(a.scale(), b.scale());
    return Fit(AtScale(a, scale) + AtScale(b, scale), scale);
}

Decimal operator*(Decimal a, Decimal b) {
    return Fit(AtScale(a, a.scale()) * AtScale(b, b.scale()), a.scale() + b.scale());
}

Decimal operator/(Decimal a, Decimal b) {
    if (b.IsZero())
        ThrowDivideByZero();
    // One decimal more than can be kept, and one that tells whether anything was left over, decide the rounding.
    constexpr int Scale = Decimal::MaxScale + 2;
    // The exponent lies between 1 and 57, since both scales are at most 28. The quotient then has
    // 29 decimals.
    Wide dividend = Magnitude(a) * PowerOfTen(Scale - 1 + b.scale() - a.scale());
    // The appended 1 marks a remainder. Without it, a quotient slightly above a half would look
    // like an exact tie and could round down to even.
    Wide quotient = dividend / Magnitude(b) * 10 + (dividend % Magnitude(b) != 0 ? 1 : 0);
    // Exact quotients lose the padding but keep the scale the operands imply: 6.00 / 2 is 3.00,
    // and 3 / 2 is 1.5.
    return WithoutTrailingZeros(Fit(a.IsNegative() != b.IsNegative() ? -quotient : quotient, Scale),
                                std::max(a.scale() - b.scale(), 0));
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    const int common = std::max(places, other.places);
    return Compare(AtScale(*this, common), AtScale(other, common)) <=> 0;
}

} // namespace game
