/*
 * Turns damage figures into whole percentages, rounding for lanes and sliders and cutting for
 * heroes.
 */
#include "battle/results/StaticsShares.h"

#include <cmath>

namespace game::results {

namespace {

// nearbyint rounds halves to the even neighbour in the default rounding mode.
int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

List<int> LaneShares(const List<double>& lanes) {
    double total = 0;
    for (const double lane : lanes)
        total += lane;
    List<int> shares;
    int before = 0;
    // Lanes of 1, 1 and 1 give 33, 33 and 34: the last rounds to 33 as well, but takes 100 - 66 so
    // that the sum is 100.
    for (int i = 0; i < lanes.Count(); ++i) {
        const int share = RoundEven(total > 0 ? lanes[i] / total * 100 : 0);
        if (i + 1 < lanes.Count()) {
            shares.Add(share);
            before += share;
        } else {
            shares.Add(share == 0 ? 0 : 100 - before);
        }
    }
    return shares;
}

// For 2 of 3 this gives 66, not 67.
int HeroShare(double value, double total) {
    return total == 0 ? 0 : static_cast<int>(std::trunc(value / total * 100));
}

int Percent(float value) {
    return RoundEven(static_cast<double>(value) * 100);
}

} // namespace game::results
