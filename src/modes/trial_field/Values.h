#pragma once

#include "modes/trial_field/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::trial_field {

struct Values : TuningValues<Values> {
    /// The trial field's row of the refresh table; nothing of the client reads it.
    int RefreshID = Int(rows::RefreshID, rows::RefreshIDOtherwise);
};

} // namespace game::trial_field
