#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// An exact decimal number for prices: a sign and a 96-bit coefficient, divided by 10 to a scale of 0 to 28. The scale
/// is kept (1.50 prints as "1.50") but plays no part in comparisons. A result with too many digits is rounded half to
/// even; one that is too large throws Overflow.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    template <std::integral T>
    constexpr Decimal(T value) : lowBits(static_cast<uint64_t>(value)), negative(value < T{}) {
        if (negative)
            lowBits = 0 - lowBits;
    }
    /// Keeps 15 significant digits of a double and 7 of a float.
    explicit Decimal(double value);
    explicit Decimal(float value);

    /// Throws Argument for a scale outside 0 to 28.
    static Decimal FromParts(uint64_t low, uint32_t high, bool isNegative, int scale);
    /// Digits with an optional sign, point and "," before the point. Throws Format or Overflow.
    static Decimal Parse(std::string_view text);
    static bool TryParse(std::string_view text, Decimal& value);

    constexpr uint64_t low() const { return lowBits; }
    constexpr uint32_t high() const { return highBits; }
    constexpr int scale() const { return places; }
    constexpr bool IsNegative() const { return negative; }
    constexpr bool IsZero() const { return lowBits == 0 && highBits == 0; }

    /// Half to even.
    Decimal Round(int decimals = 0) const;
    Decimal Truncate() const;

    double ToDouble() const;
    // These cut off the fraction and throw Overflow when the rest does not fit.
    int64_t ToLong() const;
    int ToInt() const;
    /// Takes the number patterns of Format.
    std::string ToString(std::string_view pattern = {}) const;
    size_t Hash() const;

    Decimal operator-() const { return FromParts(lowBits, highBits, !negative, places); }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    uint64_t lowBits = 0;
    uint32_t highBits = 0;
    uint8_t places = 0;
    bool negative = false;
};

} // namespace game

template <>
struct std::hash<game::Decimal> {
    size_t operator()(const game::Decimal& value) const { return value.Hash(); }
};
