/*
 * Gathers numeric limits and tolerances, with float comparisons built on the tolerances.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace game::GlobalNumber {

constexpr double max_save_player_time = 0.5;
constexpr double max_player_group_log_timeout = 5.0;
constexpr float kEpsilonWithDistance = 0.005f;
constexpr float kEpsilonWithVelocity = 0.001f;
constexpr float kEpsilon = 0.00001f;
constexpr uint64_t Memory_M = 1024 * 1024;
constexpr double Memory_M_Double = Memory_M;
/// A connection that is silent for this many heartbeats is closed.
constexpr int active_timeout_cycle_time_scale = 3;
constexpr int ServicePointConnectionLimit = 20;

// The tolerance is absolute and exclusive: near 1000, neighbouring floats lie about 0.00006 apart,
// so the default accepts only identical values there. NaN equals nothing.
inline bool Equals(float f1, float f2, float epsilon = kEpsilon) {
    return std::abs(f1 - f2) < epsilon;
}

// The looser tolerance takes 1.0 and 1.004 as equal, which the default does not.
inline bool DistanceEquals(float f1, float f2) {
    return Equals(f1, f2, kEpsilonWithDistance);
}

} // namespace game::GlobalNumber
