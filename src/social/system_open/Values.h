#pragma once

#include "tables/values/TuningValues.h"

namespace game::system_open {

struct Values : TuningValues<Values> {
    /// The period whose runs are the steps of the rotation.
    int WeekRoundPeriodID = Int(5608, 134);
};

} // namespace game::system_open
