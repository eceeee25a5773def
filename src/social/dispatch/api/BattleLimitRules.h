#pragma once

// The battle value that a mission asks of the heroes sent. The selection panel shows it and sums the team against it;
// the server refuses a team below it. Both ends go by this rule, so that a team that the panel shows as enough is
// taken.

#include "base/Numeric.h"

#include <cstdint>

namespace game::dispatch {

/// The quest's `power` times its level's `power_normal`, a float product cut off to an int: a product past an int's
/// range asks the int's bound, which is what the mission's record carries to the panel.
inline int BattleLimit(float power, int powerNormal) {
    return SaturateToInt(power * static_cast<float>(powerNormal));
}

/// Whether the heroes' battle values, summed, reach the mission's limit.
inline bool ReachesBattleLimit(int64_t teamValue, int limit) {
    return teamValue >= limit;
}

} // namespace game::dispatch
