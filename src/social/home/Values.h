#pragma once

#include "tables/values/TuningValues.h"

namespace game::home {

struct Values : TuningValues<Values> {
    int ArenaLevelLimit = Int(1400, 15);
    /// The element of the hub at which the trial field's opening bubble points.
    std::string TrialFieldOpenBubble = String(1805, "");
    /// Exactly 1 hides the hub's marked buttons.
    int NeedHideButtons = Int(7000, 0);
};

} // namespace game::home
