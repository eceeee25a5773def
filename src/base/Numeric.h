#pragma once

// Arithmetic with a defined result for every input. Use these in place of a cast from floating point, and in place
// of / and % wherever the divisor comes from data.

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace game {

[[noreturn]] void ThrowDivideByZero();
[[noreturn]] void ThrowOverflow();

/// Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
double RoundToEven(double value, int decimals = 0);
/// Halves go away from zero: 0.5 gives 1 and -0.5 gives -1.
double RoundAwayFromZero(double value, int decimals = 0);

/// Cuts off the fraction. NaN and values out of range give the lowest value of the type.
constexpr int ToInt(double value) {
    return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : INT32_MIN;
}
constexpr int64_t ToLong(double value) {
    return value >= -0x1p63 && value < 0x1p63 ? static_cast<int64_t>(value) : INT64_MIN;
}

/// Half to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Half to even.
int64_t RoundToLong(double value);
int64_t FloorToLong(double value);
int64_t CeilToLong(double value);

/// Integer division toward zero. Throws DivideByZero, or Overflow for the lowest value divided by -1.
template <std::integral A, std::integral B>
constexpr auto Divide(A dividend, B divisor) {
    using Result = decltype(dividend / divisor);
    if (divisor == 0)
        ThrowDivideByZero();
    if constexpr (std::is_signed_v<Result>)
        if (static_cast<Result>(divisor) == -1 && static_cast<Result>(dividend) == std::numeric_limits<Result>::min())
            ThrowOverflow();
    return dividend / divisor;
}

/// The remainder of Divide, with the sign of the dividend.
template <std::integral A, std::integral B>
constexpr auto Modulo(A dividend, B divisor) {
    return dividend - Divide(dividend, divisor) * divisor;
}

/// Throws Overflow when the value does not fit.
template <std::integral To, std::integral From>
constexpr To Narrow(From value) {
    To result{};
    if (__builtin_add_overflow(value, 0, &result))
        ThrowOverflow();
    return result;
}

/// A 64-bit count as an int: one past an int's range stops at its bound. For a count that a record carries in 32 bits.
constexpr int ClampToInt(int64_t value) {
    return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : static_cast<int>(value);
}

/// Cuts off the fraction and keeps the rest to an int's range: a value past it gives its bound, NaN gives 0. For a
/// figure that rows work out in floating point and an int then carries (a price, a duration, a damage).
constexpr int SaturateToInt(double value) {
    if (value != value)
        return 0;
    return value <= -2147483648.0 ? INT32_MIN : value >= 2147483647.0 ? INT32_MAX : static_cast<int>(value);
}

/// As SaturateToInt, to a 64-bit integer's range. For a figure that rows work out in floating point and a 64-bit count
/// then carries (a battle value).
constexpr int64_t SaturateToLong(double value) {
    if (value != value)
        return 0;
    return value <= -0x1p63 ? INT64_MIN : value >= 0x1p63 ? INT64_MAX : static_cast<int64_t>(value);
}

/// The sum of two ints, worked out in 64 bits and kept to an int's range.
constexpr int SaturatingAdd(int a, int b) {
    return ClampToInt(int64_t{a} + b);
}

/// Tests `low` first, so it is defined for low > high as well.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr int Sign(T value) {
    return (value > T{}) - (value < T{});
}

/// -1, 0 or 1.
template <class T>
constexpr int Compare(const T& a, const T& b) {
    return (b < a) - (a < b);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal but for the rounding errors of a few operations.
bool Approximately(float a, float b);

} // namespace game
