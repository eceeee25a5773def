#pragma once

// How the statistics window shares a battle's damage out in whole percent.

#include "base/List.h"

namespace game::results {

/// A lane's share of the total, rounded with halves to the even neighbour; the last lane takes what the others
/// leave of 100, unless its own share rounds to 0. All 0 when the total is 0.
List<int> LaneShares(const List<double>& lanes);
/// A hero's share of the total, cut toward zero; 0 when the total is 0.
int HeroShare(double value, double total);
/// A slider's value as a whole percent, halves to even.
int Percent(float value);

} // namespace game::results
