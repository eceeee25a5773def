#pragma once

// Which places an action's target kind names for a fighter: the one table that both the server's computation and the
// replay's fallback choose by. Places are slots 1-9 of a camp; the front row is slots 1-3, with 4-6 and 7-9 behind.

#include "records/battle/action/Enums.h"

#include <functional>

namespace game::battle {

struct TargetChooser {
    int slot = 0; // of the acting fighter
    int camp = 0;
    int targetSlot = 0; // of its current target; 0 for none
    int targetCamp = 0;
};

/// Calls `add(slot, camp)` for each place the kind names, in order. `Self` names none: the fighter is its own target.
void ChooseTargetPlaces(ActionTargetType kind, const TargetChooser& who, const std::function<void(int, int)>& add);

} // namespace game::battle
