#pragma once

#include "base/Numeric.h"

namespace game::battle {

/// Cuts off the fraction. The rules divide by properties that may be zero, so infinity and whatever else does not fit
/// give the nearest int, and NaN gives 0.
constexpr int Truncate(double value) {
    return value != value ? 0 : static_cast<int>(Clamp(value, INT32_MIN, INT32_MAX));
}

} // namespace game::battle
