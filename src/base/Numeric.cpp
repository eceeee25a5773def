/*
 * Rounds floating-point values by scaling, rounding and scaling back, and converts the results to
 * integers through ToInt and ToLong, so NaN and values out of range end as the type's lowest
 * value.
 */
#include "base/Numeric.h"

#include "base/Error.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// For 0.125 at 2 decimals the scaled value is 12.5: half to even gives 0.12, half away from zero
// 0.13.
template <class Round>
double RoundAt(double value, int decimals, Round round) {
    if (decimals == 0)
        return round(value);
    if (decimals < 0 || decimals > 15)
        Throw(ErrorKind::Argument, "rounding takes 0 to 15 decimals");
    // The same numbers as std::pow(10.0, decimals), which costs more than the rounding.
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double factor = powers[decimals];
    // From 1e16 on a double has no fraction left to round, so the value is returned as it is. NaN
    // fails the comparison and passes through too.
    return std::abs(value) < 1e16 ? round(value * factor) / factor : value;
}

} // namespace

void ThrowDivideByZero() {
    Throw(ErrorKind::DivideByZero, "division by zero");
}

void ThrowOverflow() {
    Throw(ErrorKind::Overflow, "the result does not fit");
}

double RoundToEven(double value, int decimals) {
    return RoundAt(value, decimals, [](double x) { return std::nearbyint(x); });
}

double RoundAwayFromZero(double value, int decimals) {
    return RoundAt(value, decimals, [](double x) { return std::round(x); });
}

int RoundToInt(double value) {
    return ToInt(RoundToEven(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int64_t RoundToLong(double value) {
    return ToLong(RoundToEven(value));
}

int64_t FloorToLong(double value) {
    return ToLong(std::floor(value));
}

int64_t CeilToLong(double value) {
    return ToLong(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000. The tiny floor below
    // keeps two zeros equal, since 0 < 0 would be false.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace game
