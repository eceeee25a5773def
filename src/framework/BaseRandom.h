#pragma once

// Random numbers for code that needs no reproducible sequence. Every thread has its own generator.

#include "base/List.h"

namespace game::BaseRandom {

/// Never negative.
int Next();
/// In [0, max), or 0 when `max` is 0.
int Next(int max);
/// In [min, max), or `min` when the two are equal. Throws when `max` is below `min`.
int Next(int min, int max);
double NextDouble(double min, double max);

/// Appends `count` rising values spread over [min, max). When the range has no more than that, appends all of it and
/// gives false.
bool RandomNoRepeatInts(List<int>& list, int count, int min, int max);
List<int> RandomNoRepeatInts(int count, int min, int max);

} // namespace game::BaseRandom
