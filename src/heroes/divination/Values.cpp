/*
 * Looks up a draw's price factor, choosing the table by rarity and the index by number less one:
 * draw 5 reads index 4, draw 6 falls back.
 */
#include "heroes/divination/Values.h"

#include "framework/log/MyLog.h"

namespace game::divination {

float Values::GetDivineCostRate(bool isSSr, int nomNumber) const {
    const std::array<float, 5>& rates = isSSr ? DivineMoneyCostRate_SSr : DivineMoneyCostRate_Sr_R;
    if (nomNumber >= 1 && static_cast<size_t>(nomNumber) <= rates.size())
        return rates[static_cast<size_t>(nomNumber - 1)];
    MyLog::LogWarning("divine, values.GetDivineCostRate:nowNumber:{0},error", nomNumber);
    return 1;
}

} // namespace game::divination
