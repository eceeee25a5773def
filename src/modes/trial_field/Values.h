#pragma once

#include "tables/values/TuningValues.h"

namespace game::trial_field {

struct Values : TuningValues<Values> {
    /// The trial field's row of the refresh table; nothing of the client reads it.
    int RefreshID = Int(4700, 8);
};

} // namespace game::trial_field
