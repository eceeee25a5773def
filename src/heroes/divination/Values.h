#pragma once

#include "tables/values/TuningValues.h"

#include <array>

namespace game::divination {

struct Values : TuningValues<Values> {
    // Only the server acts on these.
    int Refresh_id = Int(1711, 1);
    int DivineLevelLimit = Int(1700, 20);
    int DivineMoneyType = Int(1702, 5);
    int RandomDivineMoneyCount = Int(1703, 2500);
    int DivineBuyTimesLimit = Int(1704, 5);
    int DivineBuyTimesCostMoneyType = Int(1705, 3);
    int DivineCountGetReward2 = Int(1715, 3);
    int DivineCountGetReward3 = Int(1716, 5);
    int heroSpeakCount = 5;
    int JobCount = 5;

    /// The draws of each hero, and what a hero missing from the server's map still has.
    int DivineInitTimes = Int(1701, 3);
    /// The price factor of the first to fifth draw of a hero; SSr for heroes of rarity 5.
    std::array<float, 5> DivineMoneyCostRate_Sr_R{Float(1706, 1), Float(1707, 1), Float(1708, 1), Float(1709, 1),
                                                  Float(1710, 1)};
    std::array<float, 5> DivineMoneyCostRate_SSr{Float(1717, 1), Float(1718, 1), Float(1719, 1), Float(1720, 1),
                                                 Float(1721, 1)};
    /// The client strings of the idle lines of the draw window.
    std::array<int, 3> Normal_Talks{Int(1712, 1200), Int(1713, 1201), Int(1714, 1202)};

    /// The factor of the draw with that number, counted from 1; 1, with a warning, past either end.
    float GetDivineCostRate(bool isSSr, int nomNumber) const;
};

} // namespace game::divination
