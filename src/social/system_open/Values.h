#pragma once

#include "social/system_open/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::system_open {

struct Values : TuningValues<Values> {
    /// The period whose runs are the steps of the rotation.
    int WeekRoundPeriodID = Int(rows::WeekRoundPeriodID, rows::WeekRoundPeriodOtherwise);
};

} // namespace game::system_open
