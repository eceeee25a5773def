/*
 * Fills a table from the seed, then draws by subtracting one entry from another and storing the
 * result back. Each draw changes the table, so two instances agree only while they make the same
 * calls in the same order.
 */
#include "framework/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace game {
namespace {

constexpr int32_t Seed = 161803398;

} // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The lowest int32_t has no positive counterpart, so std::abs cannot take it.
    const int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? Big : std::abs(seed);
    int32_t last = Seed - magnitude;
    table[55] = last;
    int32_t next = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill slots 1 to 54 once
        // each.
        const int at = 21 * i % 55;
        table[at] = next;
        next = last - next;
        if (next < 0)
            next += Big;
        last = table[at];
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i < 56; ++i) {
            table[i] -= table[1 + (i + 30) % 55];
            if (table[i] < 0)
                table[i] += Big;
        }
}

int32_t SubtractiveRandom::Next() {
    if (++first >= 56)
        first = 1;
    if (++second >= 56)
        second = 1;
    int32_t drawn = table[first] - table[second];
    // Drawing Big would make NextDouble return 1.
    if (drawn == Big)
        --drawn;
    if (drawn < 0)
        drawn += Big;
    table[first] = drawn;
    return drawn;
}

// Equal bounds still use up a draw, so Next(5, 5) moves the sequence on.
int32_t SubtractiveRandom::Next(int32_t min, int32_t max) {
    const double range = static_cast<double>(max) - min;
    return min + static_cast<int32_t>(NextDouble() * range);
}

} // namespace game
