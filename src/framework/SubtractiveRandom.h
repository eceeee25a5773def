#pragma once

// Random numbers that every client draws alike from the same seed: the subtractive generator, with a table of 55
// values set up from the seed and the constant 161803398, and a second index running 21 places ahead of the first.
// Raw draws lie in [0, 2^31 - 1). Use BaseRandom where the sequence need not repeat.

#include <array>
#include <cstdint>

namespace game {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    /// A raw draw.
    int32_t Next();
    /// In [min, max), or `min` when the two are equal.
    int32_t Next(int32_t min, int32_t max);
    /// In [0, 1).
    double NextDouble() { return Next() * (1.0 / Big); }

private:
    static constexpr int32_t Big = 0x7FFFFFFF;

    std::array<int32_t, 56> table{};
    int first = 0;
    int second = 21;
};

} // namespace game
