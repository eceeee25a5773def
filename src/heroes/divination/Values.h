#pragma once

#include "heroes/divination/api/ValueRows.h"
#include "tables/values/TuningValues.h"

#include <array>

namespace game::divination {

/// The divine draws' tuning values; those that the server counts with too are the rows of api/ValueRows.h.
struct Values : TuningValues<Values> {
    // Only the server acts on these.
    int Refresh_id = Int(rows::Refresh_id, rows::Refresh_idOtherwise);
    int DivineLevelLimit = Int(1700, 20);
    int DivineMoneyType = Int(1702, 5);
    int RandomDivineMoneyCount = Int(1703, 2500);
    int DivineBuyTimesLimit = Int(1704, 5);
    int DivineBuyTimesCostMoneyType = Int(1705, 3);
    int DivineCountGetReward2 = Int(rows::DivineCountGetReward2, rows::DivineCountGetReward2Otherwise);
    int DivineCountGetReward3 = Int(rows::DivineCountGetReward3, rows::DivineCountGetReward3Otherwise);
    int heroSpeakCount = 5;
    int JobCount = 5;

    /// The draws of each hero, and what a hero missing from the server's map still has.
    int DivineInitTimes = Int(rows::DivineInitTimes, rows::DivineInitTimesOtherwise);
    /// The price factor of the first to fifth draw of a hero; SSr for heroes of rarity 5.
    std::array<float, rows::CostRates> DivineMoneyCostRate_Sr_R = Rates(rows::DivineMoneyCostRate_Sr_R);
    std::array<float, rows::CostRates> DivineMoneyCostRate_SSr = Rates(rows::DivineMoneyCostRate_SSr);
    /// The client strings of the idle lines of the draw window.
    std::array<int, 3> Normal_Talks{Int(1712, 1200), Int(1713, 1201), Int(1714, 1202)};

    /// The factor of the draw with that number, counted from 1; 1, with a warning, past either end.
    float GetDivineCostRate(bool isSSr, int nomNumber) const;

private:
    std::array<float, rows::CostRates> Rates(int firstRow) const {
        std::array<float, rows::CostRates> rates{};
        for (int i = 0; i < rows::CostRates; ++i)
            rates[static_cast<size_t>(i)] = Float(firstRow + i, rows::CostRateOtherwise);
        return rates;
    }
};

} // namespace game::divination
