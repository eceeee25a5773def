/*
 * Picks the evolve materials whose step limit reaches the given step, in list order.
 */
#include "heroes/weapons/Values.h"

namespace game::weapon {

List<int> Values::GetEnvolveItemIDs(int step) const {
    List<int> ids;
    for (size_t i = 0; i < envolveMaxs.size(); ++i)
        if (envolveMaxs[i] >= step)
            ids.Add(envolveItemIDs[i]);
    return ids;
}

} // namespace game::weapon
